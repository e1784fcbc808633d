#!/bin/sh
# Holds every library of the game to its line in cmake/layers.txt, the table
# of the layers that the build reads too:
#   - every #include "folder/..." of a library's files is on its line: a
#     folder, or the single header itself;
#   - every entry on a line is included by some file of that library, so no
#     line grants more than the library uses;
#   - every line names a library of this build, and every source and header
#     beside the libraries' sources belongs to one.
# A library's files are its sources, the header named like each, and the
# headers of its folder that have no source of their own (shared by every
# library with sources there). A line naming a folder ("ports/") covers all
# the files in it.
#   check_includes.sh SOURCE_ROOT LIBRARY_SOURCES
# LIBRARY_SOURCES is the build's list of each library's sources, one
# "library file" a line, the file relative to SOURCE_ROOT
# (layer_sources.txt in the build folder, written by cmake/layers.cmake).
# Prints every problem and their number; fails when there is one.
export LC_ALL=C
if [ $# -ne 2 ] || [ ! -f "$2" ]; then
  echo "usage: $0 SOURCE_ROOT LIBRARY_SOURCES" >&2
  exit 2
fi
sources=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
cd "$1" || exit 2
table=cmake/layers.txt

# The folders to read: those of the libraries' sources and the folders the
# table names.
folders=$(awk 'FNR == NR { sub(/#.*/, ""); if ($1 ~ /\/$/) print substr($1, 1, length($1) - 1); next }
               { dir = $2; if (sub(/\/[^\/]*$/, "", dir)) print dir }' "$table" "$sources" | sort -u)
# shellcheck disable=SC2086 # the game's folders and files have no spaces
files=$(find $folders -maxdepth 1 -type f \( -name '*.h' -o -name '*.cpp' \) | sort)

{
  sed 's/#.*//' "$table" | awk 'NF { print "line", $0 }'
  awk '{ print "source", $1, $2 }' "$sources"
  for file in $files; do echo "file $file"; done
  # "folder/file.h" includes only; system headers are the build's business.
  # shellcheck disable=SC2086
  grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]+/[^"]*"' $files /dev/null |
    sed -E 's/^([^:]*):([0-9]+):[^"]*"([^"]*)".*/include \1 \2 \3/'
} | awk '
function folder_of(path) { return sub(/\/[^\/]*$/, "", path) ? path : "." }
function own(file, library) {
  if ((file, library) in owns) return
  owns[file, library] = 1
  owners[file] = owners[file] " " library
}
function problem(text) { print text; problems++ }

$1 == "line" {
  library = $2; libraries[++n_libraries] = library
  for (i = 3; i <= NF; i++) { grants[library, $i] = 1; entries[library] = entries[library] " " $i }
  if (library ~ /\/$/) header_folder[substr(library, 1, length(library) - 1)] = library
  next
}
$1 == "source" {
  own($3, $2); built[$2] = 1
  folder = folder_of($3)
  if (!((folder, $2) in sharing)) { sharing[folder, $2] = 1; sharers[folder] = sharers[folder] " " $2 }
  next
}
$1 == "file" { files[++n_files] = $2; exists[$2] = 1; next }
$1 == "include" { hits[++n_hits] = $2 " " $3 " " $4; next }

END {
  for (f = 1; f <= n_files; f++) {
    file = files[f]; folder = folder_of(file)
    if (folder in header_folder) { own(file, header_folder[folder]); built[header_folder[folder]] = 1 }
    if (file ~ /\.h$/) {
      source = substr(file, 1, length(file) - 2) ".cpp"
      mates = (source in exists) ? owners[source] : sharers[folder]
      count = split(mates, list, " ")
      for (i = 1; i <= count; i++) own(file, list[i])
    }
    if (owners[file] == "") problem(file " belongs to no library of cmake/layers.txt")
  }

  for (h = 1; h <= n_hits; h++) {
    split(hits[h], hit, " "); file = hit[1]; header = hit[3]
    count = split(owners[file], list, " ")
    for (i = 1; i <= count; i++) {
      library = list[i]
      # The header itself, else the nearest folder around it, on the line.
      for (entry = header; !((library, entry) in grants) && entry ~ /\//; ) sub(/\/[^\/]*$/, "", entry)
      if ((library, entry) in grants) used[library, entry] = 1
      else problem(file ":" hit[2] ": includes " header ", which " library " may not include (its line:" entries[library] ")")
    }
  }

  for (l = 1; l <= n_libraries; l++) {
    library = libraries[l]
    if (!(library in built)) { problem(library ": no library of this build by that name, or no files"); continue }
    count = split(entries[library], list, " ")
    for (i = 1; i <= count; i++)
      if (!((library, list[i]) in used)) problem(library " may include " list[i] ", which none of its files includes")
  }
  print "layering problems: " problems + 0
  exit problems > 0
}'
