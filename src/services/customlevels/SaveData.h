#pragma once

#include "framework/Vocabulary.h"
#include "framework/json/JSONNode.h"

#include <filesystem>
#include <string_view>

namespace Vornhalt::Services {

class ISaveDataService;

namespace SaveData {

enum class Result { None, Success, Failed, FailedFileNotFound };

/// A new one each time.
std::unique_ptr<ISaveDataService> GetService();

/// Sets each of the source's keys on the target. Throws unless the source is an object with entries.
void MergeJSON(ZunJSON::JSONNode target, const ZunJSON::JSONNode& source);

} // namespace SaveData

/// Keeps one JSON object between runs. It never throws, and always calls `onCompleted`.
class ISaveDataService {
public:
    virtual ~ISaveDataService() = default;

    /// Of its last operation.
    virtual SaveData::Result Result() const = 0;
    virtual void Save(const ZunJSON::JSONNode& json, Action onCompleted) = 0;
    /// Merges what is kept into `json`.
    virtual void Load(ZunJSON::JSONNode json, Action onCompleted) = 0;
};

/// Keeps it in the file "UserData". A file that a load failed on is copied before it is overwritten.
class DefaultSaveDataService final : public ISaveDataService {
public:
    static constexpr std::string_view fileName = "UserData";

    static std::filesystem::path Path();

    SaveData::Result Result() const override { return result; }
    void Save(const ZunJSON::JSONNode& json, Action onCompleted) override;
    void Load(ZunJSON::JSONNode json, Action onCompleted) override;

private:
    SaveData::Result result = SaveData::Result::None;
};

} // namespace Vornhalt::Services
