#pragma once

#include "Sui/environment/PlatformServices.h"
#include "Sui/views/View.h"

#include <QString>

#include <optional>

class QImage;

namespace sui {

// Variants of system symbols (`symbolVariant`): an enclosing shape, a fill, a slash. `none` clears the
// variants above it; other variants add to them, so `.symbolVariant(slash)` inside `.symbolVariant(circle)`
// is `slash | circle`.
struct SymbolVariants {
    enum Part : unsigned { fillPart = 1, circlePart = 2, squarePart = 4, rectanglePart = 8, slashPart = 16 };
    unsigned parts = 0;

    static const SymbolVariants none;
    static const SymbolVariants fill;
    static const SymbolVariants circle;
    static const SymbolVariants square;
    static const SymbolVariants rectangle;
    static const SymbolVariants slash;
    SymbolVariants operator|(const SymbolVariants &other) const { return SymbolVariants{parts | other.parts}; }
    bool contains(Part part) const { return (parts & part) != 0; }
    // The variant's part of a symbol name, in the order symbol names use: ".slash.circle.fill".
    QString suffix() const;
    bool operator==(const SymbolVariants &) const = default;
};

// How a symbol's layers take their colours (`symbolRenderingMode`).
enum class SymbolRenderingMode { monochrome, multicolor, hierarchical, palette };

// An image from the named assets (PlatformServices::namedImage of the environment it is shown in) or a system symbol.
class Image : public View {
public:
    enum class ResizingMode { stretch, tile };
    enum class Interpolation { none, low, medium, high };
    enum class TemplateRenderingMode { original, template_ }; // `template` is a C++ keyword
    enum class Orientation { up, upMirrored, down, downMirrored, left, leftMirrored, right, rightMirrored };

    explicit Image(const QString &name);
    // A symbol image of the assets whose variable parts show as far as `variableValue` (0...1) says.
    Image(const QString &name, double variableValue);
    // Pixels (a CGImage or NSImage): `scale` pixels to a point, turned and mirrored as `orientation` says.
    explicit Image(const QImage &image, double scale = 1, Orientation orientation = Orientation::up);
    static Image systemName(const QString &name);
    static Image systemName(const QString &name, double variableValue);
    Image resizable() const;
    // Stretched or tiled inside the cap insets; the insets keep their pixels at their size.
    Image resizable(const EdgeInsets &capInsets, ResizingMode mode = ResizingMode::stretch) const;
    Image interpolation(Interpolation interpolation) const;
    Image antialiased(bool active) const;
    Image renderingMode(std::optional<TemplateRenderingMode> mode) const;
    // The symbol's name for a system symbol image, else empty.
    QString systemSymbolName() const;

private:
    explicit Image(std::shared_ptr<const ViewImpl> impl) : View(std::move(impl)) {}
};

// The named image of the application's assets that services give (a null image when they have none); in a body,
// `namedImage(currentPlatformServices(), name)` is NSImage(named:).
QImage namedImage(const PlatformServices &services, const QString &name);
// A template image (a symbol image of the asset catalogue) keeps only its shape: Image draws it in the
// foreground style, as it draws system symbols. The provider marks such images.
QImage templateImage(QImage image);
bool isTemplateImage(const QImage &image);

} // namespace sui
