/*
 * Packs a folder's save and preferences into one archive file and unpacks such a file into a
 * folder. Both ways take the folder's lock first, then read and check what they need before they
 * write. An export leaves the folder's files as they are and copies the save's text unchanged. An
 * import secures the present save, then writes the new save and last the preferences, so its
 * messages tell how far it came.
 */
#include "console/SaveTransfer.h"

#include <exception>
#include <memory>
#include <ostream>
#include <system_error>

#include "core/GameIdentity.h"
#include "core/SaveManager.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/FilePrefs.h"
#include "platform/services/FileSaveStore.h"
#include "platform/services/SaveArchive.h"
#include "platform/services/SaveFileFormat.h"

namespace drift {

namespace fs = std::filesystem;

namespace {

constexpr const char* kPrefsFile = "prefs.json";

// Returns the exit status, so that a caller can report and leave in one statement.
int Fail(std::ostream& err, const std::string& message) {
    err << "drift: " << message << '\n';
    return 1;
}

// Nothing else writes the folder while the lock is held; a folder where none can be taken (read-only)
// cannot be imported into either, and an export from it is harmless.
std::unique_ptr<DataFolderLock> Lock(const fs::path& dataDir) { return DataFolderLock::Acquire(dataDir); }

// The preferences' text for an export: the file's, an empty set when there is none.
std::string PrefsText(const fs::path& file, std::ostream& err) {
    // With an error code given, exists answers false instead of throwing, so a path that cannot be
    // examined counts as having no preferences.
    std::error_code ec;
    if (!fs::exists(file, ec)) return FilePrefs::Encode({}, GameIdentity::PrefsFormat());
    try {
        std::string text = AtomicFile::Read(file);
        // Parsed just to prove that it can be read: the result is dropped and the file's own text
        // is returned. A failure lands in the handler, which costs the export its preferences but
        // not the save.
        FilePrefs::Parse(text, GameIdentity::PrefsFormat());
        return text;
    } catch (const std::exception& e) {
        err << "drift: warning: the preferences " << file.string() << " could not be read (" << e.what()
            << "); exported without them\n";
        return FilePrefs::Encode({}, GameIdentity::PrefsFormat());
    }
}

}  // namespace

int SaveTransfer::Export(const fs::path& dataDir, const std::string& file, std::ostream& err) {
    try {
        // Taken before either file is read, so that the save and the preferences belong to the
        // same moment.
        auto lock = Lock(dataDir);
        FileSaveStore store(dataDir, GameIdentity::SaveFormat());
        const fs::path save = store.FullPath(SaveManager::kSaveFile);
        std::error_code ec;
        if (!fs::exists(save, ec))
            return Fail(err, "nothing to export: " + dataDir.string() + " holds no save (" + save.string() + ")");
        std::string saveText;
        SaveData data;
        try {
            saveText = AtomicFile::Read(save);
            // Decoding proves the save readable before it is exported, and the data then serves
            // for the tag count in the message; the archive gets saveText as it was read.
            data = SaveFileFormat::Decode(saveText, save.string(), GameIdentity::SaveFormat());
        } catch (const std::exception& e) {
            return Fail(err, std::string("the save cannot be exported: ") + e.what() +
                                 "; start the game once to recover it from its backups; nothing was written");
        }
        const std::string prefsText = PrefsText(dataDir / kPrefsFile, err);
        AtomicFile::Write(file, SaveArchive::Encode(saveText, prefsText, GameIdentity::ArchiveFormats()), /*keepBackup=*/false);
        err << "drift: exported the save of " << dataDir.string() << " (" << data.Size() << " tags) and "
            << FilePrefs::Parse(prefsText, GameIdentity::PrefsFormat()).size() << " preferences to " << file << '\n';
        return 0;
    } catch (const std::exception& e) {
        return Fail(err, std::string("export failed: ") + e.what() + "; nothing was exported");
    }
}

int SaveTransfer::Import(const fs::path& dataDir, const std::string& file, std::ostream& err) {
    // Decoded before the lock is taken and the folder touched, so a damaged or missing archive
    // leaves the folder unchanged.
    SaveArchive::Contents contents;
    try {
        contents = SaveArchive::Decode(AtomicFile::Read(file), file, GameIdentity::ArchiveFormats());
    } catch (const std::exception& e) {
        return Fail(err, std::string("cannot import: ") + e.what() + "; nothing was changed");
    }
    std::unique_ptr<DataFolderLock> lock;
    try {
        lock = Lock(dataDir);
    } catch (const std::exception& e) {
        return Fail(err, std::string("cannot import: ") + e.what() + "; nothing was changed");
    }
    // Unlike an export, an import must truly hold the lock, because it is about to write.
    if (!lock->held()) return Fail(err, "cannot import: " + lock->problem() + "; nothing was changed");

    FileSaveStore store(dataDir, GameIdentity::SaveFormat());
    const std::string path = SaveManager::kSaveFile;
    // Stays empty when there was no save to replace, and the later messages then leave that part
    // out.
    std::string replaced;
    try {
        if (store.Exists(path)) {
            bool readable = true;
            try {
                // The loaded data is dropped; the call just tells a readable save from a broken
                // one. Errors other than SaveFormatError go to the outer handler and end the
                // import.
                store.LoadAll(path);
            } catch (const SaveFormatError&) {
                readable = false;
            }
            // A readable save joins the backups, while a broken one is moved away, so that it does
            // not take a place among them.
            replaced = readable ? "the replaced save is kept as " + store.AddBackup(path)
                                : "the replaced save could not be read and was moved aside to " + store.MoveAside(path);
        }
    } catch (const std::exception& e) {
        return Fail(err, std::string("cannot import: the current save could not be kept (") + e.what() +
                             "); nothing was changed");
    }
    try {
        // From here the folder changes. The old save has already been kept, and a failure message
        // says where.
        AtomicFile::Write(store.FullPath(path), contents.saveText, /*keepBackup=*/true);
    } catch (const std::exception& e) {
        return Fail(err, std::string("the save could not be written (") + e.what() + "); nothing was imported" +
                             (replaced.empty() ? "" : "; " + replaced));
    }
    // Comes after the save, with no rollback: if this fails, the new save stays in place, the
    // message says so, and the exit status is still 1.
    try {
        FilePrefs prefs(dataDir / kPrefsFile, GameIdentity::PrefsFormat());
        prefs.ReplaceAll(contents.prefs);
        prefs.Save();
    } catch (const std::exception& e) {
        return Fail(err, "the save was imported, but the preferences could not be written (" + std::string(e.what()) +
                             ")" + (replaced.empty() ? "" : "; " + replaced));
    }
    err << "drift: imported " << file << " into " << dataDir.string() << ": the save (" << contents.save.Size()
        << " tags) and " << contents.prefs.size() << " preferences" << (replaced.empty() ? "" : "; " + replaced)
        << '\n';
    return 0;
}

}  // namespace drift
