# Writes the SHA-256 sums of FILES into OUT, a line each in the form that
# "sha256sum -c" reads: the hex digest, two blanks, the file's bare name.
#   cmake -DOUT=SHA256SUMS "-DFILES=a|b" -P sha256sums.cmake
string(REPLACE "|" ";" files "${FILES}")
set(text "")
foreach(f ${files})
  file(SHA256 "${f}" sum)
  get_filename_component(name "${f}" NAME)
  string(APPEND text "${sum}  ${name}\n")
endforeach()
file(WRITE "${OUT}" "${text}")
