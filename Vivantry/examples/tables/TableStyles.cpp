// Table styles: the inset style without alternating rows over the installed font families, and the
// bordered and inset styles with alternating rows over the European time zones.
#include "Vivantry/runtime/EuropeanTimeZones.h"
#include "Vivantry/runtime/ExampleRegistration.h"
#include "Vivantry/runtime/InstalledFontFamilies.h"

#include "Sui/Sui.h"
#include "Sui/tables/Table.h"

using namespace sui;

namespace vivantry {

namespace {

struct TimezoneData {
    QString id;
    QTimeZone tz;
};

// The abbreviations as they read when the body made the table.
std::vector<TableColumn<TimezoneData>> timezoneColumns()
{
    return {
        TableColumn<TimezoneData>("Identifier", &TimezoneData::id),
        TableColumn<TimezoneData>("Abbreviation",
                                  [now = dateNow()](const TimezoneData &row) {
                                      const QString abbreviation = timeZoneAbbreviation(row.tz, now);
                                      return Text(abbreviation.isEmpty() ? QStringLiteral("-") : abbreviation);
                                  })
            .width(80),
    };
}

View timezoneTable(const QStringList &tzones)
{
    return Table(timezoneColumns(), {
                                        ForEach(
                                            tzones, [](const QString &id) { return id; },
                                            [](const QString &id) {
                                                return TableRow(TimezoneData{id, QTimeZone(id.toUtf8())});
                                            }),
                                    });
}

} // namespace

struct EV_12_0_TableStyle1 {
    struct RowData {
        QString fontName;
        QString id() const { return fontName; }
    };
    QStringList fontNames = installedFontFamilies();

    View body() const
    {
        return Table(
                   std::vector<TableColumn<RowData>>{
                       TableColumn<RowData>("Font Name", &RowData::fontName),
                       TableColumn<RowData>("Sample",
                                            [](const RowData &row) { return Text("Hello World!").font(Font::custom(row.fontName, 12)); }),
                   },
                   {
                       ForEach(
                           fontNames, [](const QString &name) { return name; },
                           [](const QString &name) { return TableRow(RowData{name}); }),
                   })
            .modifier(TableStyleModifier{InsetTableStyle(false)})
            .frame({.width = 400});
    }
};
VIVANTRY_EXAMPLE(EV_12_0_TableStyle1);

struct EV_12_0_BorderedTableStyle2 {
    QStringList tzones = europeanTimeZoneIdentifiers();
    View body() const { return timezoneTable(tzones).frame({.width = 400}).modifier(TableStyleModifier{BorderedTableStyle(true)}); }
};
VIVANTRY_EXAMPLE(EV_12_0_BorderedTableStyle2);

struct EV_12_0_InsertTableStyle2 {
    QStringList tzones = europeanTimeZoneIdentifiers();
    View body() const { return timezoneTable(tzones).frame({.width = 400}).modifier(TableStyleModifier{InsetTableStyle(true)}); }
};
VIVANTRY_EXAMPLE(EV_12_0_InsertTableStyle2);

} // namespace vivantry
