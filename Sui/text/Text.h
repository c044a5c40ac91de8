#pragma once

#include "Sui/views/View.h"
#include "Sui/text/AttributedString.h"
#include "Sui/text/TextRun.h"

#include <QString>

namespace sui {

class Image;

// Text: runs of styled characters. A literal is a localized key, whose inline Markdown is read (as SwiftUI
// reads a key's); a QString is shown verbatim. `a + b` joins texts, each run keeping its styles. Text
// modifiers return Text and style every run that does not set the style itself, so they can be chained
// before view modifiers; what no run sets comes from the environment.
class Text : public View {
public:
    Text(const QString &content);
    Text(const char *key);
    static Text verbatim(const QString &content) { return Text(content); }
    explicit Text(const AttributedString &attributed);
    explicit Text(const Image &image); // a system symbol, drawn at the size of the text around it
    // Dates, in the locale, calendar and time zone of the environment: one date in a style, a range, an
    // interval, and a running timer (`Text(TimerInterval{.timerInterval = {from, to}, .countsDown = false})`).
    using DateStyle = TextDateStyle;
    Text(const QDateTime &date, DateStyle style);
    explicit Text(const DateRange &dates);
    explicit Text(const DateInterval &interval);
    explicit Text(const TimerInterval &timer);

    Text operator+(const Text &other) const;

    Text font(const Font &font) const;
    Text fontWeight(Font::Weight weight) const;
    Text fontWidth(Font::Width width) const;
    Text fontDesign(Font::Design design) const;
    Text bold() const;
    Text bold(bool active) const;
    Text italic() const;
    Text italic(bool active) const;
    Text monospaced(bool active = true) const;
    Text monospacedDigit() const;
    Text foregroundColor(const ColorValue &color) const;
    Text underline(bool active = true, std::optional<ColorValue> color = std::nullopt) const;
    Text underline(bool active, LinePattern pattern, std::optional<ColorValue> color = std::nullopt) const;
    Text strikethrough(bool active = true, std::optional<ColorValue> color = std::nullopt) const;
    Text strikethrough(bool active, LinePattern pattern, std::optional<ColorValue> color = std::nullopt) const;
    Text kerning(double kerning) const;
    Text tracking(double tracking) const;
    Text baselineOffset(double offset) const;

    const TextRuns &runs() const;

private:
    explicit Text(std::shared_ptr<const ViewImpl> impl) : View(std::move(impl)) {}
    explicit Text(TextRuns runs);
    Text styled(const TextAttributes &outer) const;
};

} // namespace sui
