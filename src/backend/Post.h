#pragma once

#include <string>
#include <vector>

namespace Velk::Mobile {

enum class ePostType { Admin = 0, Rank = 2 };

struct AttachedFileItem {
    std::string chartFileName;
    std::string rewardcode;
    std::string referencecode;
};

struct AttachedFileInfo {
    std::string chartName;
    std::string itemCount;
    AttachedFileItem item;
};

// One mail, with the service's own names for its parts. inDate is its id.
struct GetPostData {
    std::string content;
    std::string expirationDate;
    std::string reservationDate;
    std::string nickname;
    std::string title;
    std::string author;
    std::string sentDate;
    std::string inDate;
    std::vector<AttachedFileInfo> items;
    ePostType PostType = ePostType::Admin;
};

} // namespace Velk::Mobile
