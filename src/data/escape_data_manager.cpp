// Where the title's resources and the save files lie, and the way to the background writer.
#include "data/escape_data_manager.h"

#include "core/debug_manager.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/io/file_system.h"
#include "engine/io/file_writer.h"
#include "engine/io/task_pool.h"

namespace ombrel {

// Builds the paths of the title's resources and of the save files, and hands writing and folder
// removal to background workers. Each resource path starts from getResourceDir, which asks for the
// title's name every time, so a changed name shows in the next path. Save paths go through
// getTitleDataDirWithFile, and saveData passes such a path on to the FileWriter.
EscapeDataManager& EscapeDataManager::getInstance() {
    return immortal<EscapeDataManager>();
}

std::string EscapeDataManager::getTitleName() const {
    return DebugManager::getInstance().getTitleName();
}

std::string EscapeDataManager::getResourceDir() const {
    // Ends in a slash because callers append file names directly: the title "abc" gives
    // "Titles/abc_resource/".
    return "Titles/" + getTitleName() + "_resource/";
}

std::string EscapeDataManager::getResourceDirWithFile(const std::string& file) const {
    return getResourceDir() + file;
}

std::string EscapeDataManager::getSoundResourceDirWithFile(const std::string& file) const {
    return getResourceDir() + "sounds/" + file;
}

std::string EscapeDataManager::getTitleDataDirWithFile(const std::string& file) const {
    const std::string folder = getWritableFileDir(kSaveFolder);
    // Done before the path is handed out, so that the background writer finds the folder. Asking
    // for a path merely to read has the same effect.
    createDirectory(folder);
    return folder + file;
}

std::string EscapeDataManager::getWritableFileDir(const std::string& name) const {
    // Joined without a separator, so the name must be relative to the writable folder.
    return FileSystem::getInstance().getWritablePath() + name;
}

void EscapeDataManager::createDirectory(const std::string& path) const {
    auto& files = FileSystem::getInstance();
    if (files.isDirectoryExist(path))
        return;
    const bool created = files.createDirectory(path);
    OMBREL_LOG("%s %s isCreated?%d", __func__, path.c_str(), created);
}

void EscapeDataManager::removeDirectory(const std::string& path) const {
    // The path is captured by value because the task may run after this method has returned. The
    // folder is looked for inside the task, so the check reflects the moment of removal.
    TaskPool::getInstance().enqueue(TaskPool::Queue::Io, [path] {
        auto& files = FileSystem::getInstance();
        const bool exists = files.isDirectoryExist(path);
        OMBREL_LOG("アイコンフォルダが存在しているかどうか確認%d", exists);
        if (!exists)
            return;
        const bool removed = files.removeDirectory(path);
        OMBREL_LOG("ディレクトリを削除します。%d", removed);
    });
}

void EscapeDataManager::saveData(const std::string& fileName, const Variant& value) {
    const std::string path = getTitleDataDirWithFile(fileName);
    const bool isMap = value.getKind() == Variant::Kind::Map;
    // Only maps and lists are written. Anything else is logged and dropped, though the save folder
    // has been made by then.
    if (!isMap && value.getKind() != Variant::Kind::List) {
        OMBREL_LOG("VectorとMap以外のデータを保存しようとしている。");
        return;
    }
    // The callback owns copies of what it logs, as it may run after this call returns. The outcome
    // goes to the log alone; the caller is not told of a failed write.
    FileWriter::getInstance().write(path, value, [path, isMap](bool written) {
        if (isMap)
            OMBREL_LOG("[%s]にValueMapを書き出しました。%d", path.c_str(), written);
        else
            OMBREL_LOG("[%s]にValueVectorを書き出しました。%d", path.c_str(), written);
    });
}

} // namespace ombrel
