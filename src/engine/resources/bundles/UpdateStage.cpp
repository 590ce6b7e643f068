#include "engine/resources/bundles/UpdateStage.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/resources/bundles/PackageFiles.h"
#include "engine/resources/bundles/StreamConfig.h"
#include "engine/runtime/core/ZefraManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/text/NumberText.h"
#include "platform/storage/Files.h"
#include "platform/storage/Md5.h"

namespace Kesmer {

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr const char* kJournal = "journal";
constexpr const char* kRecord = "record";

struct StepWatcher {
    std::function<void()> Watch;
};

void Stepped() {
    if (const auto& watch = Runtime::Slot<StepWatcher>().Watch) watch();
}

// What a failed undoing leaves is put right by the next start, which undoes the same journal again.
void Remove(const fs::path& path) {
    fs::remove(path);
    Stepped();
}

void Rename(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    fs::rename(from, to);
    Stepped();
}

}  // namespace

UpdateStage::UpdateStage(const std::string& name)
    : m_folder(ZefraManager::WRPath() + "Zefra/Stage/" + name + "/") {}

void UpdateStage::RecoverAll() {
    for (const char* name : {kUpdate, kMicro}) UpdateStage(name).Recover();
}

void UpdateStage::Prepare() {
    Recover();
    fs::remove_all(m_folder + "unpack");
    fs::remove_all(m_folder + "backup");
    fs::remove(m_folder + kRecord);
}

std::string UpdateStage::FileOf(const std::string& fileName) const {
    return PackageFiles::Below(m_folder + "files/", fileName);
}

std::string UpdateStage::MakeUnpackFolder(const std::string& fileName) const {
    const std::string folder = PackageFiles::Below(m_folder + "unpack/", fileName) + "/";
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

void UpdateStage::Add(std::string listedName, std::string staged, std::string target, bool replaces) {
    m_pieces.push_back({std::move(listedName), std::move(staged), std::move(target), replaces});
}

// The journal: the digest of the record that marks the move-in done, or "-" when none does, on a line; then
// each target as "o" (there was a file) or "n", its length, ":", the name, and a line break.
void UpdateStage::Commit(const StreamConfig& config, const std::optional<std::string>& record) {
    std::map<std::string, std::size_t> ranks;
    for (const NormalFile& file : config.fileDatas) ranks.emplace(file.fileName, ranks.size());
    std::ranges::stable_sort(m_pieces, {}, [&](const Piece& piece) { return ranks.at(piece.ListedName); });

    // Of pieces for one file the last in the list wins, as it would have had each gone in on its own.
    std::vector<Piece> pieces;
    std::vector<Moved> moves;
    for (auto piece = m_pieces.rbegin(); piece != m_pieces.rend(); ++piece) {
        const fs::path target = PackageFiles::Below(ZefraManager::WRPath(), piece->Target);
        if (std::ranges::any_of(moves, [&](const Moved& move) { return move.Target == piece->Target; }))
            continue;
        if (fs::is_directory(target)) throw std::runtime_error(piece->Target + ":已有同名文件夹");
        const bool exists = fs::exists(fs::symlink_status(target));
        if (exists && !piece->Replaces) continue;
        pieces.push_back(*piece);
        moves.push_back({piece->Target, exists});
    }
    std::ranges::reverse(pieces);
    std::ranges::reverse(moves);

    fs::create_directories(m_folder);
    std::string journal = "-\n";
    if (record) {
        ReplaceFile(m_folder + kRecord, *record);
        journal = Md5OfFile(m_folder + kRecord) + "\n";
    }
    for (const Moved& move : moves) {
        journal += fmt::format("{}{}:{}\n", move.Existed ? 'o' : 'n', move.Target.size(), move.Target);
    }
    ReplaceFile(m_folder + kJournal, journal);
    Stepped();

    try {
        MoveIn(moves, pieces);
        if (record) Rename(m_folder + kRecord, ZefraManager::WRPath() + PackageFiles::kLocalConfig);
    } catch (...) {
        Undo(moves);
        Remove(m_folder + kJournal);
        throw;
    }
    Remove(m_folder + kJournal);
    fs::remove_all(m_folder);
    m_pieces.clear();
}

void UpdateStage::WatchSteps(std::function<void()> watcher) {
    Runtime::Slot<StepWatcher>().Watch = std::move(watcher);
}

void UpdateStage::Recover() const {
    const std::string journalFile = m_folder + kJournal;
    if (!fs::exists(journalFile)) return;
    const std::string journal = ReadFile(journalFile);
    const auto fail = [&] { throw std::runtime_error(journalFile + ":文件已损坏"); };

    std::size_t at = journal.find('\n');
    if (at == std::string::npos) fail();
    const std::string md5 = journal.substr(0, at++);
    std::vector<Moved> moves;
    while (at < journal.size()) {
        const std::size_t colon = journal.find(':', at);
        if (colon == std::string::npos || (journal[at] != 'o' && journal[at] != 'n')) fail();
        const std::optional<long long> length = NumberText::ParseLong(journal.substr(at + 1, colon - at - 1));
        if (!length || *length < 0 || colon + 1 + static_cast<std::size_t>(*length) >= journal.size()) fail();
        std::string target = journal.substr(colon + 1, static_cast<std::size_t>(*length));
        if (!StaysInsideFolder(target)) fail();
        moves.push_back({std::move(target), journal[at] == 'o'});
        at = colon + 1 + static_cast<std::size_t>(*length) + 1;
    }

    const bool isDone =
        md5 != "-" && PackageFiles::HasDigest(ZefraManager::WRPath() + PackageFiles::kLocalConfig, md5);
    if (!isDone) Undo(moves);
    Remove(journalFile);
    fs::remove_all(m_folder + "backup");
}

void UpdateStage::MoveIn(const std::vector<Moved>& moves, const std::vector<Piece>& pieces) const {
    for (std::size_t i = 0; i < moves.size(); ++i) {
        const std::string target = ZefraManager::WRPath() + moves[i].Target;
        if (moves[i].Existed) Rename(target, BackupOf(moves[i].Target));
        Rename(pieces[i].Staged, target);
    }
}

// Each step can be made again, so an undoing that a crash cut short is done again whole.
void UpdateStage::Undo(const std::vector<Moved>& moves) const {
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) {
        const std::string target = ZefraManager::WRPath() + move->Target;
        if (const std::string backup = BackupOf(move->Target); fs::exists(fs::symlink_status(backup))) {
            Rename(backup, target);
        } else if (!move->Existed && fs::exists(fs::symlink_status(target))) {
            Remove(target);
        }
    }
}

std::string UpdateStage::BackupOf(const std::string& target) const {
    return m_folder + "backup/" + target;
}

}  // namespace Kesmer
