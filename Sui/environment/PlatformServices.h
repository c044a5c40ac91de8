#pragma once

#include "Sui/colors/ColorValue.h"
#include "Sui/environment/Environment.h"
#include "Sui/environment/Font.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace sui {

class Presenter;

// What reading a file gave: its data (none when the file is empty), else why it could not be read.
struct LoadedData {
    std::optional<QByteArray> data;
    QString error;
    bool succeeded() const { return error.isEmpty(); }
};

// What the desktop does for the views of a host, given to the host with its environment (the key below),
// so that a view's inputs are all seen where the host is built. A service left empty is the desktop's own.
struct PlatformServices {
    // Shows the alerts, confirmation dialogs and menus of the host's views (Sui/presentation/Presenter.h; a
    // test hands a RecordingPresenter and keeps a reference to read and answer what is shown). Shared by whoever
    // holds these services, so it lives as long as a host that may still show something. Empty: Qt's alert
    // windows and menus.
    std::shared_ptr<Presenter> presenter;
    // Chooses photos in place of the file dialog (tools that lay examples out with no one at the screen): told
    // whether several may be chosen, it answers with the files, an empty list for a cancel.
    std::function<void(bool several, const std::function<void(const QStringList &)> &chosen)> choosePhotos;
    // Reads a picked photo in place of its file: given the path, it calls done on the GUI thread whenever it
    // likes. Empty: the file is read on a worker thread.
    std::function<void(const QString &path, std::function<void(const LoadedData &)> done)> loadPhoto;
    // Where a network request for an address goes instead (tests serve from a loopback server). Empty: the
    // address itself.
    std::function<QUrl(const QUrl &)> networkAddress;
    // The date now (Foundation's `Date.now`) for the host's views: tests and tools tie it to their manual clock
    // so that what shows or counts dates is the same on every run. Empty: the wall clock.
    std::function<QDateTime()> date;
    // The seed the random numbers of sprite scenes made for the host start from, so that they draw the same
    // every run. None: a random seed.
    std::optional<std::uint32_t> spriteSeed;
    // Maps the font families texts name ("Menlo", "Helvetica", the serif and monospaced designs' "Times" and
    // "Menlo") to installed ones (Sui/environment/Font.h). None: the desktop's own, the name itself and the system UI
    // font for the system font.
    FontFamilies fontFamily;
    // The file of the base map that maps draw their land, lakes and borders from. Empty: maps draw no map.
    QString baseMapPath;
    // The application's named images (its asset catalogue): the picture for a name, a null image for a name it
    // lacks. Asked each time a named image is laid out or drawn, so a provider that draws its pictures keeps
    // them (and hands the same image again, which Sui's own caches of tinted pictures key on). Empty: no named
    // images.
    std::function<QImage(const QString &name)> namedImage;
    // The application's named colours (its asset catalogue), a value for each appearance; none for a name it
    // lacks. Asked when a body makes the colour (Color::named). Empty: no named colours.
    std::function<std::optional<ColorValue>(const QString &name)> namedColor;
};

namespace env {
// The host's platform services; none: the desktop's own throughout.
inline const EnvironmentKey<std::shared_ptr<const PlatformServices>> platformServices{"platformServices", nullptr};
} // namespace env

// The services of environment; the desktop's own (every service empty) when it holds none.
const PlatformServices &platformServicesOf(const EnvironmentValues &environment);
// The services of the body being evaluated (currentEnvironment()); outside a body, the desktop's own.
const PlatformServices &currentPlatformServices();

} // namespace sui
