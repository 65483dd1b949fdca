/*
 * Maps a stored sign-in kind to the functions that serve it, so that callers need not know which
 * manager is behind a provider.
 */
#include "backend/account/LoginProvider.h"

#include "backend/account/FacebookManager.h"
#include "backend/account/SocialPlatformManager.h"

#include <algorithm>

namespace Velk::Mobile {

const LoginProvider* LoginProvider::Find(eLoginType loginType)
{
    using enum Protocol::eFederationType;
    using Platform = SocialPlatformManager;
    // The values follow the order of the struct's fields. The table is static, so the returned
    // pointer stays valid for the whole run.
    static constexpr LoginProvider Providers[]{
        {eLoginType::Google, Google, Platform::Auth, Platform::Signin, Platform::Signout},
        {eLoginType::Apple, Apple, Platform::Auth, Platform::Signin, Platform::Signout},
        {eLoginType::Facebook, Facebook, FacebookManager::Login, FacebookManager::Login, FacebookManager::Logout},
    };
    const LoginProvider* found = std::ranges::find(Providers, loginType, &LoginProvider::LoginType);
    return found == std::end(Providers) ? nullptr : found;
}

} // namespace Velk::Mobile
