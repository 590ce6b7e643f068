#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Kesmer {

struct StreamConfig;

// Where a batch of file jobs writes everything it brings: the files it fetches and what its archives unpack
// to. Nothing of it reaches the writable folder until every job has ended well; then it is moved in as one
// whole, and the configuration applied last is written after the last file. A journal of the move-in lets
// the next start put back whatever a crash left half moved, so that the folder always holds one version
// whole: the one before the move-in until that record is written, and the new one from then on.
//
// Files that were fetched and verified stay in the stage after a failed batch, and the next attempt takes
// them up again if they still have their digest. A partial download stays there too, to be resumed.
class UpdateStage {
public:
    // A batch that applies a configuration, and the micro client, which may be fetched beside one.
    static constexpr const char* kUpdate = "Update";
    static constexpr const char* kMicro = "Micro";

    explicit UpdateStage(const std::string& name);

    // Puts back what a move-in that was cut short had changed, in every stage. Runs before anything of the
    // writable folder is read.
    static void RecoverAll();

    // Readies the stage for a batch: recovers it and drops what an earlier batch unpacked.
    void Prepare();

    // Where a listed file is fetched to.
    std::string FileOf(const std::string& fileName) const;
    // An empty folder for what the archive unpacks to.
    std::string MakeUnpackFolder(const std::string& fileName) const;

    // `staged` is to become the file `target` of the writable folder. A piece that does not `replace` is
    // left out where that file exists. Pieces go in in the order of `listedName` in the configuration.
    void Add(std::string listedName, std::string staged, std::string target, bool replaces);

    // Moves every piece in, then writes `record` as the configuration applied last, and empties the stage.
    // On a failure, which is thrown, what it had moved is put back first.
    void Commit(const StreamConfig& config, const std::optional<std::string>& record);

    // Called after each change that a move-in or its undoing makes to the writable folder, so that a test
    // can see every state that a crash could leave. Null stops it.
    static void WatchSteps(std::function<void()> watcher);

private:
    struct Piece {
        std::string ListedName;
        std::string Staged;
        std::string Target;
        bool Replaces = true;
    };
    // A target of the journal, and whether there was a file there before.
    struct Moved {
        std::string Target;
        bool Existed = false;
    };

    void Recover() const;
    void MoveIn(const std::vector<Moved>& moves, const std::vector<Piece>& pieces) const;
    void Undo(const std::vector<Moved>& moves) const;
    std::string BackupOf(const std::string& target) const;

    std::string m_folder;
    std::vector<Piece> m_pieces;
};

}  // namespace Kesmer
