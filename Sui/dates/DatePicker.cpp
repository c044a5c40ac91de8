#include "Sui/dates/DatePicker.h"

#include "Sui/views/colors/Color.h"
#include "Sui/views/layout/Containers.h"
#include "Sui/environment/PlatformServices.h"
#include "Sui/controls/LabeledContent.h"
#include "Sui/views/shapes/Shape.h"
#include "Sui/controls/Stepper.h"
#include "Sui/text/Text.h"
#include "Sui/hosting/WidgetView.h"
#include "Sui/presentation/PresentationModifiers.h"
#include "Sui/controls/ControlColors.h"
#include "Sui/dates/ClockFace.h"
#include "Sui/dates/DateField.h"
#include "Sui/dates/DateFieldFormat.h"
#include "Sui/dates/MonthCalendar.h"

#include <QDateTimeEdit>
#include <QPointer>
#include <QStyle>

#include <cstdlib>
#include <memory>
#include <optional>

namespace sui {

const DatePickerComponents DatePickerComponents::hourAndMinute{1};
const DatePickerComponents DatePickerComponents::date{2};

View ControlModifiers::datePickerStyle(DatePickerStyle style) const
{
    return self().environment(env::datePickerStyle, style, "datePickerStyle");
}

namespace {

// The field's height: AppKit's regular text field, as the text fields have it.
constexpr double fieldHeight = 22;
// The graphical style: the clock 12 points after the month, its time field 8 points below it.
constexpr double calendarClockSpacing = 12;
constexpr double clockFieldSpacing = 8;
// The compact style: its date and time fields 4 points apart; the month 12 points inside its popover.
constexpr double compactFieldSpacing = 4;
constexpr double calendarPopoverPadding = 12;

using EditHolder = std::shared_ptr<QPointer<QDateTimeEdit>>;

// The field's text in the appearance's text colour, which the field's background is chosen against.
void colourText(QDateTimeEdit *edit, ColorScheme scheme)
{
    const QColor text = ControlColors::of(scheme).fieldText;
    QPalette palette = edit->palette();
    if (palette.color(QPalette::Text) == text)
        return;
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    edit->setPalette(palette);
}

// A hosted part draws in the font of the text around it, its points pixels at scale 1 (Qt's own widget font is
// sized in points, a third larger at 96 dots per inch).
void followFont(QWidget *widget, const QFont &font)
{
    if (widget->font() != font)
        widget->setFont(font);
}

// Shows the selection and writes every change the person makes back to it at once.
void follow(QDateTimeEdit *edit, const Binding<QDateTime> &selection)
{
    const QDateTime shown = selection.get().toLocalTime();
    if (shown.isValid() && edit->dateTime() != shown) {
        const QSignalBlocker blocker(edit);
        edit->setDateTime(shown);
    }
}

std::optional<datefield::Part> partOf(QDateTimeEdit::Section section)
{
    switch (section) {
    case QDateTimeEdit::DaySection: return datefield::Part::day;
    case QDateTimeEdit::MonthSection: return datefield::Part::month;
    case QDateTimeEdit::YearSection: return datefield::Part::year;
    case QDateTimeEdit::HourSection: return datefield::Part::hour;
    case QDateTimeEdit::MinuteSection: return datefield::Part::minute;
    case QDateTimeEdit::SecondSection: return datefield::Part::second;
    case QDateTimeEdit::AmPmSection: return datefield::Part::amPm;
    default: return std::nullopt;
    }
}

class DateFieldEdit final : public QDateTimeEdit {
public:
    // Qt's hint for a field with the calendar pop-up leaves the pop-up's arrow over the last characters.
    QSize sizeHint() const override
    {
        QSize hint = QDateTimeEdit::sizeHint();
        if (calendarPopup())
            hint.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        return hint;
    }

    // A part steps round inside its range without carrying into the next, as AppKit's date fields step it (Qt
    // stops the day at the month's end): an arrow held on the day goes on from the month's last to its first.
    void stepBy(int steps) override
    {
        const Section section = currentSection();
        const std::optional<datefield::Part> part = partOf(section);
        if (!part) {
            QDateTimeEdit::stepBy(steps);
            return;
        }
        QDateTime changed = dateTime();
        for (int i = 0; i < std::abs(steps); ++i)
            changed = datefield::stepped(changed, *part, steps > 0 ? 1 : -1);
        setDateTime(changed);
        setSelectedSection(section);
    }
};

QDateTimeEdit *makeEdit(const Binding<QDateTime> &selection, const QString &format, bool popup)
{
    auto *edit = new DateFieldEdit;
    edit->setFrame(false);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setCalendarPopup(popup);
    edit->setDisplayFormat(format);
    edit->setTimeSpec(Qt::LocalTime);
    edit->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, Qt::transparent);
    edit->setPalette(palette);
    QObject::connect(edit, &QDateTimeEdit::dateTimeChanged, edit, [selection](const QDateTime &changed) {
        if (changed.isValid() && selection.get() != changed)
            selection.set(changed);
    });
    return edit;
}

// The editable field of the date's parts: a hosted date-time edit on the square bezel of a text field, in
// the field colours of the appearance.
View dateField(const Binding<QDateTime> &selection, const QString &format, bool popup, const EditHolder &holder, ColorScheme scheme,
               const QFont &font)
{
    const ControlColors &light = ControlColors::of(ColorScheme::light);
    const ControlColors &dark = ControlColors::of(ColorScheme::dark);
    return WidgetView({.make =
                           [selection, format, popup, holder] {
                               QDateTimeEdit *edit = makeEdit(selection, format, popup);
                               *holder = edit;
                               return static_cast<QWidget *>(edit);
                           },
                       .update =
                           [selection, format, scheme, font](QWidget *widget) {
                               auto *edit = static_cast<QDateTimeEdit *>(widget);
                               if (edit->displayFormat() != format)
                                   edit->setDisplayFormat(format);
                               followFont(edit, font);
                               colourText(edit, scheme);
                               follow(edit, selection);
                           },
                       .textBaseline = centredLineBaseline})
        .fixedSize(true, false)
        .frame({.height = fieldHeight})
        .padding(EdgeSet::horizontal(), 3)
        .background(Rectangle()
                        .fill(Color(light.fieldBackground, dark.fieldBackground))
                        .overlay(Rectangle().strokeBorder(Color(light.outline, dark.outline), 1)));
}

// Steps the part of the date the field has chosen (the first part until the person chooses another).
View dateStepper(const EditHolder &holder)
{
    return Stepper(EmptyView(), {.onIncrement =
                                     [holder] {
                                         if (*holder)
                                             (*holder)->stepBy(1);
                                     },
                                 .onDecrement =
                                     [holder] {
                                         if (*holder)
                                             (*holder)->stepBy(-1);
                                     }});
}

struct DatePickerBody {
    Binding<QDateTime> selection;
    DatePickerComponents components;
    View label;
    Environment<DatePickerStyle> style{env::datePickerStyle};
    Environment<QLocale> locale{env::locale};
    Environment<ColorScheme> scheme{env::colorScheme};
    Environment<Font> font{env::font};
    State<EditHolder> dateEdit{std::make_shared<QPointer<QDateTimeEdit>>()};
    State<EditHolder> timeEdit{std::make_shared<QPointer<QDateTimeEdit>>()};
    State<bool> calendarShown{false};

    View body() const
    {
        const QFont shownFont = font().toQFont(currentPlatformServices().fontFamily);
        const bool date = components.contains(DatePickerComponents::date);
        const bool time = components.contains(DatePickerComponents::hourAndMinute);
        switch (style()) {
        case DatePickerStyle::compact: {
            // The date and the time in rounded fields of their own; a click on the date opens the month in a
            // popover below it.
            ViewList parts;
            const Binding<bool> shown = calendarShown.binding();
            const Binding<QDateTime> sel = selection;
            if (date)
                parts.push_back(DateField({.selection = selection,
                                           .format = dateFieldFormat(locale(), true, false),
                                           .onDateClicked = [shown] { shown.set(true); }})
                                    .popover(shown, Edge::bottom, [sel] { return MonthCalendar(sel).padding(calendarPopoverPadding); }));
            if (time)
                parts.push_back(DateField({.selection = selection, .format = dateFieldFormat(locale(), false, true)}));
            return LabeledContent(HStack({.spacing = compactFieldSpacing}, parts), label);
        }
        case DatePickerStyle::graphical: {
            ViewList parts;
            if (date)
                parts.push_back(MonthCalendar(selection));
            if (time)
                parts.push_back(VStack({.spacing = clockFieldSpacing},
                                       {ClockFace(selection.get().toLocalTime().time()),
                                        HStack({.spacing = 2}, {dateField(selection, dateFieldFormat(locale(), false, true), false,
                                                                          timeEdit(), scheme(), shownFont),
                                                                dateStepper(timeEdit())})}));
            return LabeledContent(HStack({.alignment = VerticalAlignment::top, .spacing = calendarClockSpacing}, parts), label);
        }
        case DatePickerStyle::field:
            return LabeledContent(dateField(selection, dateFieldFormat(locale(), date, time), false, dateEdit(), scheme(), shownFont),
                                  label);
        case DatePickerStyle::automatic:
        case DatePickerStyle::stepperField: break;
        }
        return LabeledContent(
            HStack({.spacing = 2}, {dateField(selection, dateFieldFormat(locale(), date, time), false, dateEdit(), scheme(), shownFont),
                                    dateStepper(dateEdit())}),
            label);
    }
};

} // namespace

View DatePicker(const Binding<QDateTime> &selection, DatePickerComponents displayedComponents, const View &label)
{
    return DatePickerBody{.selection = selection, .components = displayedComponents, .label = label};
}

View DatePicker(const QString &title, const Binding<QDateTime> &selection, DatePickerComponents displayedComponents)
{
    return DatePicker(selection, displayedComponents, Text(title));
}

} // namespace sui
