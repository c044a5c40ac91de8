#pragma once

#include "Vivantry/runtime/ExampleHost.h"

#include "Sui/state/State.h"
#include "Sui/views/View.h"
#include "Sui/platform/PhotosPickerItem.h"

#include <QImage>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>
#include <vector>

namespace vivantry {

// The user whose avatar the single-selection examples pick. Only the newest selection's load changes the
// avatar and ends the progress; what a load prints goes to the host of the example whose body made the user.
class PhotosPickerUser : public sui::ObservableObject, public std::enable_shared_from_this<PhotosPickerUser> {
public:
    sui::Published<QString> name;
    sui::Published<QString> email;
    sui::Published<std::optional<QImage>> avatar{std::nullopt};
    sui::Published<std::shared_ptr<sui::platform::TransferProgress>> progress{nullptr};
    sui::Published<std::optional<sui::platform::PhotosPickerItem>> avatarSelection{std::nullopt, [this] { selectionChanged(); }};

private:
    void selectionChanged();
    void loaded(const sui::platform::PhotosPickerItem::Result &result);
    unsigned m_selection = 0;
    ExampleHost &m_host = currentExampleHost();
};

struct PhotosPickerAvatarView {
    sui::ObservedObject<PhotosPickerUser> user;
    sui::View body() const;
    bool operator==(const PhotosPickerAvatarView &) const = default;
};

struct EV_13_0_PhotosPicker1 {
    using User = PhotosPickerUser;
    using AvatarView = PhotosPickerAvatarView;
    sui::StateObject<User> user{[] { return std::make_shared<User>(); }};
    sui::View body() const;
};

struct EV_13_0_PhotosPicker9 {
    using User = PhotosPickerUser;
    using AvatarView = PhotosPickerAvatarView;
    sui::StateObject<User> user{[] { return std::make_shared<User>(); }};
    sui::View body() const;
};

struct EV_13_0_PhotosPicker3 {
    struct CircleImage {
        QUuid id;
        QImage image;
        bool operator==(const CircleImage &) const = default;
    };
    sui::State<std::vector<sui::platform::PhotosPickerItem>> items{{}};
    sui::State<std::vector<CircleImage>> images{{}};
    sui::State<int> loadingCount{0};
    // Loads of an earlier selection that end after a new one was made add no thumbnails to it.
    sui::State<unsigned> selection{0};
    sui::View body() const;
    void itemsChanged(ExampleHost &host, const std::vector<sui::platform::PhotosPickerItem> &newItems) const;
};

} // namespace vivantry
