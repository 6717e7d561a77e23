/*
 * Gives read access to a zip archive through libzip. The constructor opens it and lists the names
 * that start with the filter; iteration and lookup then work on that list alone. Reading an entry
 * streams it in chunks to a sink, and getFileData is such a sink gathering them in memory. If
 * opening or listing fails, the object stays usable but empty.
 */
#include "engine/platform/ZipFile.h"

#include <zip.h>

#include <algorithm>

#include "engine/base/Log.h"

namespace eng {

ZipFile::ZipFile(const std::string& zipFullPath, const std::string& filter, const std::string& password)
    : _path(zipFullPath), _password(password) {
    int error = 0;
    _archive = zip_open(zipFullPath.c_str(), ZIP_RDONLY, &error);
    if (!_archive) {
        log("ZipFile: cannot open %s", zipFullPath.c_str());
        return;
    }
    if (!listEntries(filter)) {
        log("ZipFile: cannot list the entries of %s", zipFullPath.c_str());
        zip_discard(_archive);
        _archive = nullptr;
        // Names gathered before the failure are dropped, so lookups do not find entries of a
        // closed archive.
        _entries.clear();
    }
}

ZipFile::~ZipFile() {
    if (_archive) zip_discard(_archive);
}

bool ZipFile::listEntries(const std::string& filter) {
    const zip_int64_t count = zip_get_num_entries(_archive, 0);
    if (count < 0) return false;
    for (zip_int64_t i = 0; i < count; ++i) {
        // Raw: names are bytes, compared and used as they are stored.
        const char* name = zip_get_name(_archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (!name) return false;
        // The archive position is stored because filtering shifts the list: with filter "res/" and
        // entries "a" and "res/b", the latter is item 0 here but entry 1 in the archive.
        if (std::string_view(name).starts_with(filter)) _entries.push_back({name, static_cast<uint64_t>(i)});
    }
    return true;
}

std::string ZipFile::getFirstFilename() {
    _next = 0;
    return getNextFilename();
}

std::string ZipFile::getNextFilename() {
    // An empty name marks the end, and further calls keep returning it until getFirstFilename
    // starts over.
    if (_next >= _entries.size()) return {};
    return _entries[_next++].name;
}

const ZipFile::Entry* ZipFile::find(const std::string& name) const {
    // Scans in archive order, so of two entries with the same name the first is used.
    auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
    return it == _entries.end() ? nullptr : &*it;
}

bool ZipFile::fileExists(const std::string& name) const { return find(name) != nullptr; }

bool ZipFile::readEntry(size_t index, const ChunkSink& sink, const EntryOpened& opened) {
    // This index counts in the filtered list, not in the archive.
    if (!isOpen() || index >= _entries.size()) return false;
    const zip_uint64_t entry = _entries[index].index;
    // libzip leaks what it set up for an entry whose encryption it cannot read: such an
    // entry is refused before it is opened.
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(_archive, entry, 0, &stat) != 0) return false;
    // The method field means something only when libzip has set its valid bit.
    const bool encrypted = (stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE;
    if (encrypted && !zip_encryption_method_supported(stat.encryption_method, 0)) return false;
    zip_file_t* file = _password.empty() ? zip_fopen_index(_archive, entry, 0)
                                         : zip_fopen_index_encrypted(_archive, entry, 0, _password.c_str());
    if (!file) return false;
    uint8_t chunk[kChunkSize];
    zip_int64_t n = 0;
    // Runs once the entry is open but before any data is read; answering false skips the reading,
    // yet the entry is still closed below.
    bool accepted = !opened || opened();
    // The CRC is checked as the last read reaches the end: an error then, not 0.
    while (accepted && (n = zip_fread(file, chunk, sizeof chunk)) > 0) accepted = sink(chunk, static_cast<size_t>(n));
    const bool closed = zip_fclose(file) == 0;
    // n is 0 only when the end was reached without error, so a sink that stops early or a bad CRC
    // fails. An empty entry succeeds without calling the sink.
    return accepted && n == 0 && closed;
}

std::vector<uint8_t> ZipFile::getFileData(const std::string& name, bool* ok) {
    std::vector<uint8_t> data;
    const Entry* entry = isOpen() ? find(name) : nullptr;
    // find returns a pointer into _entries, so subtracting the start of the array gives the index
    // that readEntry expects.
    const bool read = entry && readEntry(static_cast<size_t>(entry - _entries.data()), [&](const uint8_t* p, size_t n) {
                          data.insert(data.end(), p, p + n);
                          return true;
                      });
    if (!read) {
        log(entry ? "ZipFile: cannot read %s from %s" : "ZipFile: no entry %s in %s", name.c_str(), _path.c_str());
        // A failure part way leaves chunks already gathered; they are discarded so that no partial
        // file is returned.
        data.clear();
    }
    if (ok) *ok = read;
    return data;
}

}  // namespace eng
