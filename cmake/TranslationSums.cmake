# Writes OUT, a C++ table of the size and SHA-256 of every .qm file the build
# made (QM, "|"-separated): the program loads no translation but these.
string(REPLACE "|" ";" files "${QM}")
set(rows "")
foreach(f IN LISTS files)
  file(SIZE "${f}" size)
  file(SHA256 "${f}" sum)
  get_filename_component(name "${f}" NAME)
  string(APPEND rows "    {${size}, \"${sum}\"}, // ${name}\n")
endforeach()
file(WRITE "${OUT}.new"
"// Made by the build from the translations it compiled.
#include \"app/translationfile.h\"

namespace TranslationFile {

const Built built[] = {
${rows}    {0, nullptr},
};

} // namespace TranslationFile
")
# Always renewed, so that the output is newer than the files it was made
# from and no later target of the build makes it again.
file(RENAME "${OUT}.new" "${OUT}")
