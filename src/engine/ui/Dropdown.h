#pragma once

#include "engine/scene/Bound.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace Velk {

// Shows one of several options, and on a tap lists them all over everything else.
class Dropdown final : public Control {
public:
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    int Value() const { return _value; }
    void SetValue(int index);
    void SetValueSilently(int index);
    // Follows the value by itself.
    Text& Caption() const { return *_caption; }

    Event<int> Changed;

private:
    void Configure(Fields& fields) override;
    void OnCreate() override { SetValueSilently(_value); }
    void OnDisable() override;
    void OnUse() override;

    void AddRow(Node& list, int index);
    void Close();

    Bound<Text> _caption{this, "_caption"};
    std::vector<std::string> _options;
    int _value = 0;
    Ref<Node> _menu;
};

} // namespace Velk
