# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the table of authorities (every src/catalogue/authorities/*.tsv) into one C++ source as
# byte-exact string literals, so the catalogue reads the same text the repository holds.
# Run as: cmake -DSOURCE_DIR=<folder of the .tsv files> -DOUTPUT=<source to write> -P <this file>
file(GLOB files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.tsv)
list(SORT files)
set(text "// Written by cmake/EmbedAuthorities.cmake from src/catalogue/authorities; do not edit.\n")
string(APPEND text "#include \"catalogue/AuthorityFiles.h\"\n\nnamespace quantora {\n\n")
string(APPEND text "std::vector<TAuthorityFile> AuthorityFiles() {\n    return {\n")
foreach(name IN LISTS files)
  file(READ ${SOURCE_DIR}/${name} hex HEX)
  string(LENGTH "${hex}" digits)
  math(EXPR size "${digits} / 2")
  # Every byte as \xNN, 32 bytes to a literal piece.
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(REGEX REPLACE "(................................................................................................................................)"
    "\\1\"\n         \"" escaped "${escaped}")
  string(APPEND text "        {\"${name}\", std::string_view(\"${escaped}\", ${size})},\n")
endforeach()
string(APPEND text "    };\n}\n\n}  // namespace quantora\n")
# Only a changed text touches the file, so an unchanged table rebuilds nothing.
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "${text}" @ONLY)
