#include "engine/platform/ZipFile.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

ZipFile::ZipFile(const std::string& zipFullPath, const std::string& filter, const std::string& password)
    : _path(zipFullPath), _password(password) {
    _archive = unzOpen64(zipFullPath.c_str());
    if (!_archive) {
        log("ZipFile: cannot open %s", zipFullPath.c_str());
        return;
    }
    if (!listEntries(filter)) {
        log("ZipFile: cannot list the entries of %s", zipFullPath.c_str());
        unzClose(_archive);
        _archive = nullptr;
        _entries.clear();
    }
}

ZipFile::~ZipFile() {
    if (_archive) unzClose(_archive);
}

bool ZipFile::listEntries(const std::string& filter) {
    for (int status = unzGoToFirstFile(_archive); status != UNZ_END_OF_LIST_OF_FILE;
         status = unzGoToNextFile(_archive)) {
        if (status != UNZ_OK) return false;
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(_archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        std::string name(info.size_filename, '\0');
        if (unzGetCurrentFileInfo64(_archive, &info, name.data(), static_cast<uLong>(name.size()), nullptr, 0,
                                    nullptr, 0) != UNZ_OK)
            return false;
        if (!name.starts_with(filter)) continue;
        Entry entry{std::move(name), {}};
        if (unzGetFilePos64(_archive, &entry.position) != UNZ_OK) return false;
        _entries.push_back(std::move(entry));
    }
    return true;
}

std::string ZipFile::getFirstFilename() {
    _next = 0;
    return getNextFilename();
}

std::string ZipFile::getNextFilename() {
    if (_next >= _entries.size()) return {};
    return _entries[_next++].name;
}

const ZipFile::Entry* ZipFile::find(const std::string& name) const {
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
    return it == _entries.end() ? nullptr : &*it;
}

bool ZipFile::fileExists(const std::string& name) const { return find(name) != nullptr; }

std::vector<uint8_t> ZipFile::getFileData(const std::string& name, bool* ok) {
    std::vector<uint8_t> data;
    const Entry* entry = isOpen() ? find(name) : nullptr;
    bool read = entry && unzGoToFilePos64(_archive, &entry->position) == UNZ_OK && readCurrent(data);
    if (!read) {
        log(entry ? "ZipFile: cannot read %s from %s" : "ZipFile: no entry %s in %s", name.c_str(), _path.c_str());
        data.clear();
    }
    if (ok) *ok = read;
    return data;
}

bool ZipFile::readCurrent(std::vector<uint8_t>& out) {
    int opened = _password.empty() ? unzOpenCurrentFile(_archive)
                                   : unzOpenCurrentFilePassword(_archive, _password.c_str());
    if (opened != UNZ_OK) return false;
    unsigned char chunk[8192];
    int n = 0;
    while ((n = unzReadCurrentFile(_archive, chunk, sizeof chunk)) > 0) out.insert(out.end(), chunk, chunk + n);
    // Closing checks the entry's CRC, which also catches a wrong password.
    int closed = unzCloseCurrentFile(_archive);
    return n == 0 && closed == UNZ_OK;
}

}  // namespace eng
