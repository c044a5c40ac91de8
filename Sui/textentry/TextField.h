#pragma once

#include "Sui/formats/Formats.h"
#include "Sui/layout/Geometry.h"
#include "Sui/state/State.h"
#include "Sui/text/Text.h"
#include "Sui/views/View.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace sui {

// The looks of a text field on macOS. The automatic style is the square bezel of AppKit's text field.
enum class TextFieldStyle { automatic, plain, roundedBorder, squareBorder };
inline TextFieldStyle DefaultTextFieldStyle() { return TextFieldStyle::automatic; }
inline TextFieldStyle PlainTextFieldStyle() { return TextFieldStyle::plain; }
inline TextFieldStyle RoundedBorderTextFieldStyle() { return TextFieldStyle::roundedBorder; }
inline TextFieldStyle SquareBorderTextFieldStyle() { return TextFieldStyle::squareBorder; }

// The optional arguments of a text field, in SwiftUI's order. The prompt is the placeholder shown while
// the field is empty; without one a field outside a form shows its title there. With the vertical axis the
// field wraps its text and grows downwards; with the horizontal one it stays one line and scrolls.
// onEditingChanged hears true when the field takes the keyboard focus and false when it loses it;
// onCommit runs on Return, after the field's value was written.
struct TextFieldOptions {
    std::optional<Text> prompt = std::nullopt;
    Axis axis = Axis::horizontal;
    std::function<void(bool)> onEditingChanged = {};
    std::function<void()> onCommit = {};
};

// Text fields: a hosted line edit that follows its view's frame, font, colours and enabled state. A String
// binding is written at every change; a value with a format or a formatter is written when the field
// commits (Return, or the focus leaving it) and the field then shows the value formatted again. In a Form
// the title or label stands in the form's label column; elsewhere it is not shown.
View TextField(const QString &title, const Binding<QString> &text, const TextFieldOptions &options = {});
View TextField(const Binding<QString> &text, const TextFieldOptions &options, const View &label);
View TextField(const QString &title, const Binding<double> &value, const FormatStyle &format, const TextFieldOptions &options = {});
View TextField(const Binding<double> &value, const FormatStyle &format, const TextFieldOptions &options, const View &label);
// An optional value: empty text writes nothing (no value), and no value shows an empty field.
View TextField(const QString &title, const Binding<std::optional<double>> &value, const FormatStyle &format,
               const TextFieldOptions &options = {});
View TextField(const Binding<std::optional<double>> &value, const FormatStyle &format, const TextFieldOptions &options, const View &label);
View TextField(const QString &title, const Binding<double> &value, std::shared_ptr<const Formatter> formatter,
               const TextFieldOptions &options = {});
View TextField(const Binding<double> &value, std::shared_ptr<const Formatter> formatter, const TextFieldOptions &options,
               const View &label);

// A text field that shows bullets in place of its characters.
View SecureField(const QString &title, const Binding<QString> &text, const TextFieldOptions &options = {});
View SecureField(const Binding<QString> &text, const TextFieldOptions &options, const View &label);

// The characters of a text, without its styles.
QString plainText(const Text &text);

// A multi-line editor of plain text (a hosted text edit), as large as it is offered; it follows the font,
// foreground colour, line spacing, multiline text alignment and enabled state of its environment.
View TextEditor(const Binding<QString> &text);

} // namespace sui
