// refreshable and the refresh action it puts into the environment: a double click on the circle asks for
// a refresh, which downloads a random picture and shows it clipped to the circle.
#include "Vivantry/runtime/ExampleRegistration.h"

#include "Sui/views/environment/Refreshable.h"
#include "Sui/Sui.h"
#include "Sui/platform/URLSession.h"

#include <QImage>

#include <variant>

using namespace sui;

namespace vivantry {

namespace {

// A delay proxy that answers after 1000 ms with a 300 x 300 random picture.
const QUrl pictureAddress(QStringLiteral("https://deelay.me/1000/https://picsum.photos/300/300"));

} // namespace

struct EV_12_0_ViewRefreshable2 {
    enum class FetchError { badResponse, badData };

    struct CircledImage {
        Environment<std::optional<RefreshAction>> refreshAction{env::refresh};
        State<bool> fetching{false};
        std::optional<Image> image;

        View body() const
        {
            return ZStack({
                              Circle().fill(Color::gray),
                              image ? View(image->resizable().clipShape(Circle())) : View(EmptyView()),
                          })
                .onTapGesture(2, [this, refresh = refreshAction()] { doubleClicked(refresh); })
                .opacity(fetching() ? 0.3 : 1.0)
                .overlay(If(fetching(), ProgressView()))
                .overlay(Circle().stroke(HierarchicalShapeStyle::primary, StrokeStyle{.lineWidth = 2}))
                .frame({.width = 200, .height = 200});
        }

        // `refresh` is the environment's action as the body read it.
        void doubleClicked(const std::optional<RefreshAction> &refresh) const
        {
            withAnimation(Animation::easeInOut(), [this] { fetching = true; });
            const State<bool> busy = fetching;
            const auto finished = [busy] { withAnimation(Animation::easeInOut(), [busy] { busy = false; }); };
            if (refresh)
                (*refresh)(finished);
            else
                finished();
        }
    };

    State<std::optional<Image>> image{std::nullopt};
    Lifetime lifetime{};

    View body() const
    {
        return View(CircledImage{.image = image()})
            .modifier(Refreshable{[this, session = platform::URLSession::shared()](const std::function<void()> &done) {
                fetchImage(session, [this, done](const std::variant<Image, FetchError, QString> &result) {
                    if (const Image *picture = std::get_if<Image>(&result))
                        image = *picture;
                    else
                        image = std::nullopt;
                    done();
                });
            }});
    }

    // The download: a picture, a FetchError, or the loading system's error. The request ends with the view.
    void fetchImage(const platform::URLSession &session, std::function<void(const std::variant<Image, FetchError, QString> &)> resume) const
    {
        session.data(pictureAddress, 60, lifetime.context(), [resume](const platform::URLSessionReply &reply) {
            if (reply.error)
                return resume(*reply.error);
            if (reply.statusCode != 200)
                return resume(FetchError::badResponse);
            const QImage picture = QImage::fromData(reply.data);
            if (picture.isNull())
                return resume(FetchError::badData);
            resume(Image(picture));
        });
    }
};
VIVANTRY_EXAMPLE(EV_12_0_ViewRefreshable2);

} // namespace vivantry
