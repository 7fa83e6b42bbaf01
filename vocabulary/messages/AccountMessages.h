#pragma once
// What the account manager tells the rest of the game.

#include <string>
#include <utility>

#include "vocabulary/bus/IMessage.h"

namespace vg {

// After every new user session; the backend takes the token as its bearer token.
class SessionTokenCreatedMessage : public IMessage {
public:
    explicit SessionTokenCreatedMessage(std::string userToken) : _userToken(std::move(userToken)) {}
    const std::string& UserToken() const { return _userToken; }

private:
    std::string _userToken;
};

// The player collected the sign-up reward of a new e-mail account.
class UserLoggedInMessage : public IMessage {};

class UserLoggedOutMessage : public IMessage {};

}  // namespace vg
