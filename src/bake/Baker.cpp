#include "bake/Baker.h"

#include "bake/Parallel.h"

#include <fstream>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace Velk::Bake {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view LedgerFile = ".ledger.json";

struct JobRecord {
    std::size_t fingerprint = 0;
    std::vector<std::string> files;

    bool operator==(const JobRecord&) const = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(JobRecord, fingerprint, files)
};

// What each job, named "recipe:job", made when it last ran.
using Ledger = std::map<std::string, JobRecord>;

Ledger LoadLedger(const Path& out)
{
    try {
        return nlohmann::json::parse(std::ifstream(out / LedgerFile)).get<Ledger>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

class Baker {
public:
    explicit Baker(const Folders& folders) : _folders(folders), _previous(LoadLedger(folders.out)) {}

    void Plan(const RecipeEntry& entry)
    {
        try {
            std::string code;
            for (const std::string& folder : entry.codeFolders)
                code += Digest(_folders.code / folder);
            for (Job& job : entry.recipe->Plan(_folders))
                Schedule(entry.name, code, std::move(job));
        } catch (const std::exception& error) {
            _report.errors.emplace_back(error.what());
            KeepRecordsOf(entry.name);
        }
    }

    BakeReport Finish()
    {
        ParallelFor(_tasks.size(), [this](std::size_t index) { Run(_tasks[index]); });
        for (Task& task : _tasks)
            Record(task);
        RemoveOrphans();
        if (_current != _previous)
            WriteProduct(_folders.out / LedgerFile, nlohmann::json(_current).dump());
        return _report;
    }

private:
    struct Task {
        std::string key;
        Job job;
        JobRecord record;
        std::string error;
    };

    // Stands for the name and content of a file, or of all the files below a folder.
    const std::string& Digest(const Path& path)
    {
        if (const auto known = _digests.find(path.native()); known != _digests.end())
            return known->second;
        std::string content = path.filename();
        if (fs::is_directory(path)) {
            for (const Path& file : FindSources(path))
                content += file.lexically_relative(path).native() + Digest(file);
        } else {
            content += ReadSource(path);
        }
        return _digests[path.native()] = fmt::format("{:016x}", std::hash<std::string>{}(content));
    }

    void Schedule(const std::string& recipe, const std::string& code, Job job)
    {
        const std::string key = recipe + ':' + job.name;
        std::string causes = code + job.salt;
        for (const Path& input : job.inputs)
            causes += Digest(input);
        const std::size_t fingerprint = std::hash<std::string>{}(causes);

        const auto earlier = _previous.find(key);
        const JobRecord record = earlier == _previous.end() ? JobRecord{} : earlier->second;
        if (!_current.emplace(key, record).second)
            throw std::runtime_error(fmt::format("{}: two jobs have this name", key));

        const auto exists = [this](const std::string& file) { return fs::exists(_folders.out / file); };
        if (record.fingerprint == fingerprint && std::ranges::all_of(record.files, exists))
            ++_report.upToDate;
        else
            _tasks.push_back({key, std::move(job), {fingerprint, {}}, {}});
    }

    void KeepRecordsOf(const std::string& recipe)
    {
        for (const auto& record : _previous) {
            if (record.first.starts_with(recipe + ':'))
                _current.insert(record);
        }
    }

    void Run(Task& task) const
    {
        try {
            for (const auto& [file, bytes] : task.job.run()) {
                WriteProduct(_folders.out / file, bytes);
                task.record.files.push_back(file);
            }
        } catch (const SourceError& error) {
            task.error = error.what();
        } catch (const std::exception& error) {
            task.error = fmt::format("{}: {}", task.key, error.what());
        }
    }

    void Record(Task& task)
    {
        if (task.error.empty()) {
            _current[task.key] = std::move(task.record);
            ++_report.baked;
            return;
        }
        _current[task.key].fingerprint = 0;
        if (std::ranges::find(_report.errors, task.error) == _report.errors.end())
            _report.errors.push_back(task.error);
    }

    void RemoveOrphans()
    {
        std::map<std::string_view, std::string_view> makers;
        for (auto& [key, record] : _current) {
            for (const std::string& file : record.files) {
                const auto [first, isNew] = makers.emplace(file, key);
                if (isNew)
                    continue;
                _report.errors.push_back(fmt::format("{}: made by both {} and {}", file, first->second, key));
                record.fingerprint = _current.at(std::string(first->second)).fingerprint = 0;
            }
        }
        for (const auto& [key, record] : _previous) {
            for (const std::string& file : record.files) {
                if (!makers.contains(file) && fs::remove(_folders.out / file))
                    ++_report.removed;
            }
        }
    }

    const Folders& _folders;
    const Ledger _previous;
    Ledger _current;
    std::unordered_map<std::string, std::string> _digests;
    std::vector<Task> _tasks;
    BakeReport _report;
};

} // namespace

BakeReport BakeAll(std::span<const RecipeEntry> recipes, const Folders& folders)
{
    Baker baker(folders);
    for (const RecipeEntry& entry : recipes)
        baker.Plan(entry);
    return baker.Finish();
}

} // namespace Velk::Bake
