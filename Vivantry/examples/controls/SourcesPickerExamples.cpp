// One menu picker over three numbers that start out different: it shows their common option, nothing
// while they differ, and a choice sets all three.
#include "Vivantry/runtime/ExampleRegistration.h"

#include "Sui/Sui.h"

using namespace sui;

struct EV_13_0_Picker2a {
    State<int> value1{1};
    State<int> value2{3};
    State<int> value3{3};

    View body() const
    {
        const std::vector<Binding<int>> sources{value1.binding(), value2.binding(), value3.binding()};
        QStringList values;
        for (const Binding<int> &source : sources)
            values << QString::number(source.get());
        const QString summary = "[" + values.join(", ") + "]";
        return Form({
                        Picker("My Picker", sources,
                               {
                                   Text("Option #1").tag(1),
                                   Text("Option #2").tag(2),
                                   Text("Option #3").tag(3),
                                   Text("Option #4").tag(4),
                                   Text("Option #5").tag(5),
                               })
                            .pickerStyle(PickerStyle::menu),
                        Text(summary),
                    })
            .formStyle(FormStyle::grouped)
            .frame({.width = 300});
    }
};
VIVANTRY_EXAMPLE(EV_13_0_Picker2a);
