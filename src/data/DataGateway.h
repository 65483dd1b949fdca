#pragma once

#include <string>

namespace Velk::Mobile {

class RewardAdmin;

// What the models need of the backend gateway, which stands a floor above them. See DataModelManager::SetGateway.
class DataGateway {
public:
    virtual void UpdateQuestDB(const std::string& login, const std::string& daily, const std::string& weekly,
                               const std::string& achieve) = 0;
    virtual Mobile::RewardAdmin& RewardAdmin() = 0;

protected:
    ~DataGateway() = default;
};

} // namespace Velk::Mobile
