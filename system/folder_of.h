#pragma once

namespace mapgen {

// The folder part of a program file's path, or nothing if it has none. A
// root folder ("/", "C:\\") keeps its separator. Path is the platform's
// string type.
template <class Path>
bool folder_of(const Path& file, const typename Path::value_type* separators, Path& folder) {
    const auto last = file.find_last_of(separators);
    if (last == Path::npos) return false;
    const bool root = last == 0 || file[last - 1] == ':';
    folder = file.substr(0, root ? last + 1 : last);
    return true;
}

}  // namespace mapgen
