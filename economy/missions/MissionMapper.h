#pragma once
// Turns the backend's mission texts and statuses into the missions' models. Texts match
// exactly, case included.

#include <string>
#include <string_view>

#include "backend/model/BrimbleCloudsModels.h"
#include "economy/missions/Mission.h"

namespace vg {

class MissionMapper {
public:
    static MissionType ParseType(std::string_view text);
    static std::string FormatType(MissionType type);
    static MissionStatus ParseStatus(std::string_view text);
    static Filters ParseFilter(std::string_view text);
    static std::string FormatFilter(Filters filter);

    // One board entry; a type the game does not know gives a mission of type Unknown.
    Mission MapTo(const BrimbleCloudsMissionStatus& status) const;

    static WelcomeConfig MapWelcome(const GetWelcomeMissionConfigurationResponse& response);
    static SignUpConfig MapSignUp(const GetSignUpMissionConfigurationResponse& response);
};

}  // namespace vg
