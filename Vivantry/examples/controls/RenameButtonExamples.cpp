// Five fruits in a row, each a round picture over its name; the rename entry of a context menu moves the
// keyboard focus into the name's field (on the picture, the name always a field), or turns the name into a
// field and focuses it (on the name).
#include "Vivantry/runtime/ExampleRegistration.h"

#include "Sui/focus/Focus.h"
#include "Sui/views/state/OptionalPublisher.h"
#include "Sui/controls/RenameButton.h"
#include "Sui/Sui.h"

#include <QTimer>

using namespace sui;

namespace vivantry {

namespace {

struct RenamableFruit {
    int id;
    QString name;
    QString imageName;
    bool operator==(const RenamableFruit &) const = default;
};

std::vector<RenamableFruit> sampleFruits()
{
    return {{1, "Banana", "banana"}, {2, "Apple", "apple"}, {3, "Peach", "peach"}, {4, "Grapes", "grapes"}, {5, "Kiwi", "kiwi"}};
}

int fruitId(const RenamableFruit &fruit) { return fruit.id; }

struct CircleImage {
    QString imageName;
    View body() const
    {
        return Image(imageName)
            .resizable()
            .aspectRatio(std::nullopt, ContentMode::fit)
            .frame({.height = 90})
            .clipShape(Circle())
            .overlay(Circle().stroke(HierarchicalShapeStyle::primary, 2))
            .padding(2)
            .overlay(Circle().strokeBorder(Color::black.opacity(0.1), 1))
            .shadow(3)
            .padding(4);
    }
    bool operator==(const CircleImage &) const = default;
};

View nameField(const Binding<RenamableFruit> &fruit, std::function<void()> submit)
{
    return TextField("fruit name", fruit.member(&RenamableFruit::name))
        .onSubmit(std::move(submit))
        .multilineTextAlignment(TextAlignment::center)
        .textFieldStyle(PlainTextFieldStyle());
}

} // namespace

struct EV_13_0_RenameButton1b {
    struct FruitView {
        Binding<RenamableFruit> fruit;
        FocusState<bool> focused;
        View body() const
        {
            return VStack({
                              View(CircleImage{fruit().imageName}).contextMenu({RenameButton()}).renameAction(focused.binding()),
                              nameField(fruit, [this] { focused = false; }).focused(focused.binding()),
                          })
                .frame({.width = 100});
        }
    };

    State<std::vector<RenamableFruit>> fruits{sampleFruits()};
    View body() const
    {
        return HStack({ForEach(fruits.binding(), fruitId, [](const Binding<RenamableFruit> &fruit) { return View(FruitView{fruit}); })})
            .frame({.width = 400, .height = 120})
            .padding(20);
    }
};
VIVANTRY_EXAMPLE(EV_13_0_RenameButton1b);

struct EV_13_0_RenameButton1c {
    struct FruitView {
        Binding<RenamableFruit> fruit;
        Binding<std::optional<int>> editFruitId;
        FocusState<bool> focused;
        View body() const
        {
            const int id = fruit().id;
            return VStack({
                              CircleImage{fruit().imageName},
                              Group({
                                        If(editFruitId() == id, nameField(fruit, [this] { editFruitId.set(std::nullopt); }),
                                           Text(fruit().name)),
                                    })
                                  .focused(focused.binding())
                                  .onReceive<int>(publisher(editFruitId()),
                                                  [this, id](const int &editing) {
                                                      if (editing != id)
                                                          focused = false;
                                                  })
                                  .contextMenu({RenameButton()})
                                  .renameAction([this, id] {
                                      editFruitId.set(id);
                                      QTimer::singleShot(0, lifetime.context(), [this] { focused = true; });
                                  }),
                          })
                .frame({.width = 100});
        }
        Lifetime lifetime{};
    };

    State<std::optional<int>> editFruitId{std::nullopt};
    State<std::vector<RenamableFruit>> fruits{sampleFruits()};
    View body() const
    {
        return HStack({ForEach(fruits.binding(), fruitId, [this](const Binding<RenamableFruit> &fruit) {
            return View(FruitView{fruit, editFruitId.binding()});
        })});
    }
};
VIVANTRY_EXAMPLE(EV_13_0_RenameButton1c);

} // namespace vivantry
