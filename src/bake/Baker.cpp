/*
 * Decides which jobs must run by comparing a hash of their causes with the one kept in a JSON
 * ledger in the output folder. Planning goes first, on one thread, and sorts each recipe's jobs
 * into up-to-date records and tasks. Finish then runs the tasks in parallel, merges their results
 * on the calling thread, deletes files that have lost their maker and saves the ledger. Every
 * recipe must be planned before Finish, because an earlier file that no current record names is
 * removed.
 */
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

// A fingerprint of 0 marks a job that has to run again, as after a failure.
struct JobRecord {
    std::size_t Fingerprint = 0;
    std::vector<std::string> Files;

    bool operator==(const JobRecord&) const = default;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(JobRecord, Fingerprint, Files)
};

// What each job, named "recipe:job", made when it last ran.
using Ledger = std::map<std::string, JobRecord>;

Ledger LoadLedger(const Path& out)
{
    // A missing or damaged ledger ends in a JSON exception and counts as empty: every job runs,
    // and files of earlier runs are no longer known to RemoveOrphans.
    try {
        return nlohmann::json::parse(std::ifstream(out / LedgerFile)).get<Ledger>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

class Baker {
public:
    explicit Baker(const Folders& folders) : _folders(folders), _previous(LoadLedger(folders.Out)) {}

    void Plan(const RecipeEntry& entry)
    {
        try {
            std::string code;
            for (const std::string& folder : entry.CodeFolders)
                code += Digest(_folders.Code / folder);
            for (Job& job : entry.Recipe->Plan(_folders))
                Schedule(entry.Name, code, std::move(job));
        } catch (const std::exception& error) {
            // A failing recipe does not stop the others. Jobs it scheduled before the throw still
            // run, and the rest of its records are kept so that RemoveOrphans spares their files.
            _report.Errors.emplace_back(error.what());
            KeepRecordsOf(entry.Name);
        }
    }

    BakeReport Finish()
    {
        ParallelFor(_tasks.size(), [this](std::size_t index) { Run(_tasks[index]); });
        for (Task& task : _tasks)
            Record(task);
        RemoveOrphans();
        // Comes after RemoveOrphans, which may reset fingerprints that the ledger has to carry.
        if (_current != _previous)
            WriteProduct(_folders.Out / LedgerFile, nlohmann::json(_current).dump());
        return _report;
    }

private:
    struct Task {
        std::string Key;
        Job Job;
        JobRecord Record;
        std::string Error;
    };

    // Stands for the name and content of a file, or of all the files below a folder.
    const std::string& Digest(const Path& path)
    {
        // The cache has no lock, so digests are taken while planning and not from Run. The
        // returned reference stays valid, since an unordered_map does not move its elements when
        // it grows.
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
        const std::string key = recipe + ':' + job.Name;
        std::string causes = code + job.Salt;
        for (const Path& input : job.Inputs)
            causes += Digest(input);
        const std::size_t fingerprint = std::hash<std::string>{}(causes);

        const auto earlier = _previous.find(key);
        const JobRecord record = earlier == _previous.end() ? JobRecord{} : earlier->second;
        // The earlier record goes in before the job runs, so that a failure still finds the old
        // file list here. A new job starts with an empty one.
        if (!_current.emplace(key, record).second)
            throw std::runtime_error(fmt::format("{}: two jobs have this name", key));

        const auto exists = [this](const std::string& file) { return fs::exists(_folders.Out / file); };
        // A product missing from the output folder makes its job run again even when the
        // fingerprint matches.
        if (record.Fingerprint == fingerprint && std::ranges::all_of(record.Files, exists))
            ++_report.UpToDate;
        else
            _tasks.push_back({key, std::move(job), {fingerprint, {}}, {}});
    }

    // The colon closes the prefix, so "skins" does not pick up the records of a recipe named
    // "skins2". Keys that Schedule has already added are left as they are.
    void KeepRecordsOf(const std::string& recipe)
    {
        for (const auto& record : _previous) {
            if (record.first.starts_with(recipe + ':'))
                _current.insert(record);
        }
    }

    // Several threads are in here at once, so it changes nothing but its own task and leaves
    // _current and _report to Record.
    void Run(Task& task) const
    {
        try {
            for (const auto& [file, bytes] : task.Job.Run()) {
                WriteProduct(_folders.Out / file, bytes);
                task.Record.Files.push_back(file);
            }
        } catch (const SourceError& error) {
            task.Error = error.what();
        } catch (const std::exception& error) {
            // A SourceError already names its file and line; other exceptions need the job's key
            // to be traced.
            task.Error = fmt::format("{}: {}", task.Key, error.what());
        }
    }

    void Record(Task& task)
    {
        if (task.Error.empty()) {
            _current[task.Key] = std::move(task.Record);
            ++_report.Baked;
            return;
        }
        // The file list stays, so the old products are not orphans, while the 0 differs from the
        // next fingerprint and brings the job back.
        _current[task.Key].Fingerprint = 0;
        // One faulty source can fail several jobs with the same message, which is reported once.
        if (std::ranges::find(_report.Errors, task.Error) == _report.Errors.end())
            _report.Errors.push_back(task.Error);
    }

    void RemoveOrphans()
    {
        // The views point into the keys and file lists of _current, so only fingerprints may
        // change while this map is in use.
        std::map<std::string_view, std::string_view> makers;
        for (auto& [key, record] : _current) {
            for (const std::string& file : record.Files) {
                const auto [first, isNew] = makers.emplace(file, key);
                if (isNew)
                    continue;
                _report.Errors.push_back(fmt::format("{}: made by both {} and {}", file, first->second, key));
                // The file holds whatever was written last. Resetting both makers runs them again
                // next time, so the right content returns once one of them gives the file up.
                record.Fingerprint = _current.at(std::string(first->second)).Fingerprint = 0;
            }
        }
        for (const auto& [key, record] : _previous) {
            for (const std::string& file : record.Files) {
                if (!makers.contains(file) && fs::remove(_folders.Out / file))
                    ++_report.Removed;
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
