#pragma once

#include "Sui/View.h"

#include <QString>

namespace sui {

// Text. Text-specific modifiers return Text, so they can be chained before view modifiers.
class Text : public View {
public:
    Text(const QString &content);
    Text(const char *content) : Text(QString::fromUtf8(content)) {}
    static Text verbatim(const QString &content) { return Text(content); }

    Text font(const Font &font) const;
    Text bold() const;
    Text italic() const;
    Text fontWeight(Font::Weight weight) const;
    Text foregroundColor(const ColorValue &color) const;
    // The environment's bold, as on any view; without a default argument, so that bold()
    // names the overload above alone.
    View bold(bool active) const { return View::bold(active); }

private:
    explicit Text(std::shared_ptr<const ViewImpl> impl) : View(std::move(impl)) {}
};

} // namespace sui
