# Writes the SHA-256 of each file as sha256sum prints it ("<hash>  <name>",
# LF line ends), so that `sha256sum -c` checks the list.
# Usage: cmake -DDIR=<folder> -DOUTPUT=<file> -DFILES=<a;b;...> -P checksums.cmake
set(sums "")
foreach(name ${FILES})
  file(SHA256 ${DIR}/${name} hash)
  string(APPEND sums "${hash}  ${name}\n")
endforeach()
file(WRITE ${OUTPUT} "${sums}")
