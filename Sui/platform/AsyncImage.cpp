#include "Sui/platform/AsyncImage.h"

#include "Sui/views/colors/Color.h"
#include "Sui/state/State.h"
#include "Sui/platform/NetworkFetch.h"
#include "Sui/environment/PlatformServices.h"

#include <QObject>

#include <cmath>
#include <memory>

namespace sui::platform {

namespace {

// No load waits longer than this for the server to go on sending.
constexpr int transferTimeoutMs = 30000;

// One running load: dropping it on disappearance gives the transfer up.
struct Load {
    QObject transfer;
};

struct AsyncImageView {
    QUrl url;
    double scale = 1;
    Transaction transaction;
    std::function<View(const AsyncImagePhase &)> content;
    State<AsyncImagePhase> phase{AsyncImagePhase::empty()};
    State<std::shared_ptr<Load>> load{nullptr};

    View body() const
    {
        return View(content(phase()))
            .onAppear([*this, networkAddress = currentPlatformServices().networkAddress] { start(networkAddress); })
            .onDisappear([*this] { load = nullptr; });
    }

    void start(const std::function<QUrl(const QUrl &)> &networkAddress) const
    {
        FetchRequest request;
        request.url = networkAddress ? networkAddress(url) : url;
        request.transferTimeoutMs = transferTimeoutMs;
        request.maximumBytes = largestNetworkAnswer;
        auto running = std::make_shared<Load>();
        load = running;
        const double pixelsPerPoint = scale > 0 && std::isfinite(scale) ? scale : 1;
        fetchImage(request, &running->transfer,
                   [phase = phase, transaction = transaction, pixelsPerPoint](const FetchReply &reply, QImage image) {
                       AsyncImagePhase next;
                       if (reply.tooLarge) {
                           next = AsyncImagePhase::failure(QStringLiteral("The image is larger than 64 MB."));
                       } else if (reply.error) {
                           next = AsyncImagePhase::failure(*reply.error);
                       } else if (image.isNull()) {
                           next = AsyncImagePhase::failure(QStringLiteral("The data is not an image."));
                       } else {
                           image.setDevicePixelRatio(pixelsPerPoint);
                           next = AsyncImagePhase::success(image);
                       }
                       withTransaction(transaction, [&] { phase = next; });
                   });
    }
};

View placeholderOr(const AsyncImagePhase &phase)
{
    if (auto image = phase.image())
        return *image;
    return Color::gray.opacity(0.2);
}

} // namespace

View AsyncImage(const QUrl &url, double scale) { return AsyncImage(url, scale, Transaction(), &placeholderOr); }

View AsyncImage(const QUrl &url, double scale, const Transaction &transaction, std::function<View(const AsyncImagePhase &)> content)
{
    return View(AsyncImageView{url, scale, transaction, std::move(content)});
}

} // namespace sui::platform
