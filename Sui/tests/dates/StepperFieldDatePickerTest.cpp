// The stepper-field date picker: the hosted field's chosen part stepped by the arrows beside it, as AppKit's
// textFieldAndStepper date picker steps its elements.
#include "Sui/tests/SuiTestSupport.h"

#include "Sui/hosting/HostingView.h"

#include <QDateTimeEdit>

#include <gtest/gtest.h>

using namespace sui;

namespace {

struct StepperFieldPicker {
    ManualClock clock;
    State<QDateTime> when;
    std::unique_ptr<HostingView> host;
    QDateTimeEdit *edit = nullptr;
    StepperFieldPicker(const QDateTime &start, DatePickerComponents components) : when(start)
    {
        host = std::make_unique<HostingView>(DatePicker("When", when.binding(), components)
                                                 .datePickerStyle(DatePickerStyle::stepperField)
                                                 .environment(env::locale, QLocale(QLocale::English, QLocale::UnitedStates)),
                                             nullptr, &clock);
        host->resize(400, 100);
        host->show();
        host->advance();
        edit = host->findChild<QDateTimeEdit *>();
    }
    ViewGraph &graph() { return host->graph(); }
    void at(double seconds)
    {
        clock.set(seconds);
        graph().tick();
        host->advance();
    }
};

// The frame of the picker's stepper, in root coordinates.
Rect stepperFrame(const Node *node)
{
    if (QString::fromUtf8(node->view().name()) == QStringLiteral("Stepper"))
        return node->frameInRoot();
    for (const auto &c : node->children())
        if (const Rect f = stepperFrame(c.get()); !f.isEmpty())
            return f;
    return {};
}

} // namespace

// Each part steps round inside its range and carries into no other: the day inside its month, the month inside
// its year, the hour inside its day, the minute inside its hour.
TEST(StepperFieldDatePicker, PartsStepRoundWithoutCarrying)
{
    struct Case {
        QDateTime from;
        DatePickerComponents components;
        QDateTimeEdit::Section section;
        int steps;
        QDateTime to;
    };
    const DatePickerComponents date = DatePickerComponents::date;
    const DatePickerComponents time = DatePickerComponents::hourAndMinute;
    const QTime nine(9, 41);
    for (const Case &c : {
             Case{{QDate(2026, 1, 31), nine}, date, QDateTimeEdit::DaySection, 1, {QDate(2026, 1, 1), nine}},
             Case{{QDate(2026, 2, 1), nine}, date, QDateTimeEdit::DaySection, -1, {QDate(2026, 2, 28), nine}},
             Case{{QDate(2026, 12, 5), nine}, date, QDateTimeEdit::MonthSection, 1, {QDate(2026, 1, 5), nine}},
             Case{{QDate(2026, 3, 31), nine}, date, QDateTimeEdit::MonthSection, -1, {QDate(2026, 2, 28), nine}},
             Case{{QDate(2026, 3, 5), nine}, date, QDateTimeEdit::YearSection, 3, {QDate(2029, 3, 5), nine}},
             Case{{QDate(2026, 3, 5), QTime(23, 10)}, time, QDateTimeEdit::HourSection, 1, {QDate(2026, 3, 5), QTime(0, 10)}},
             Case{{QDate(2026, 3, 5), QTime(9, 59)}, time, QDateTimeEdit::MinuteSection, 2, {QDate(2026, 3, 5), QTime(9, 1)}},
             Case{{QDate(2026, 3, 5), QTime(9, 0)}, time, QDateTimeEdit::MinuteSection, -1, {QDate(2026, 3, 5), QTime(9, 59)}},
         }) {
        StepperFieldPicker picker(c.from, c.components);
        ASSERT_TRUE(picker.edit);
        picker.edit->setCurrentSection(c.section);
        picker.edit->stepBy(c.steps);
        EXPECT_EQ(picker.when(), c.to) << c.from.toString(Qt::ISODate).toStdString() << " section " << int(c.section);
        EXPECT_EQ(picker.edit->currentSection(), c.section);
    }
}

// Held on the day, the arrow goes on past the month's last day to its first, one day on the press, then from
// half a second on ten a second.
TEST(StepperFieldDatePicker, HeldArrowGoesOnRoundTheMonth)
{
    StepperFieldPicker picker({QDate(2026, 1, 30), QTime(9, 41)}, DatePickerComponents::date);
    ASSERT_TRUE(picker.edit);
    picker.edit->setCurrentSection(QDateTimeEdit::DaySection);
    picker.graph().render();
    const Rect arrows = stepperFrame(picker.graph().root());
    ASSERT_FALSE(arrows.isEmpty());
    const Point up(arrows.center().x(), arrows.center().y() - 6);
    ASSERT_TRUE(picker.graph().input().press(up));
    picker.at(0);
    EXPECT_EQ(picker.when().date(), QDate(2026, 1, 31));
    picker.at(0.5);
    EXPECT_EQ(picker.when().date(), QDate(2026, 1, 1));
    picker.at(0.8);
    EXPECT_EQ(picker.when().date(), QDate(2026, 1, 4));
    picker.graph().input().release(up);
    EXPECT_EQ(picker.when().time(), QTime(9, 41));
}
