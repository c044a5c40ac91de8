#include "Sui/environment/RefreshAction.h"

namespace sui {

RefreshAction::RefreshAction(Handler handler) : m_handler(std::make_shared<const Handler>(std::move(handler))) {}

void RefreshAction::operator()(std::function<void()> then) const
{
    if (!m_handler || !*m_handler) {
        if (then)
            then();
        return;
    }
    // A refresh that reports being done twice still resumes its caller once.
    auto pending = std::make_shared<std::function<void()>>(std::move(then));
    (*m_handler)([pending] {
        const std::function<void()> resume = std::move(*pending);
        *pending = nullptr;
        if (resume)
            resume();
    });
}

} // namespace sui
