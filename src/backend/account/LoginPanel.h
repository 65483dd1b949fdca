#pragma once

#include "core/Namespaces.h"
#include "data/Enums.h"
#include "engine/scene/Bound.h"

class LoginRow;

// The sign-in rows of the settings popup. Its template is 2D/Slots/LoginPanel.
class LoginPanel final : public Component {
public:
    LoginPanel();

    void Load();
    void Unload();
    void Init(eLoginType loginType);

private:
    void Wire(LoginRow& row, eLoginType provider);
    static void OnClickLogin(eLoginType provider);

    Bound<LoginRow> _googleRoot;
    Bound<LoginRow> _facebookRoot;
    Bound<LoginRow> _appleRoot;
};
