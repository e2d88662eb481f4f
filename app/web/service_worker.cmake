# Writes the page's service worker (offline.js with this build's name in it) as sw.js beside the page:
# cmake -DSOURCE=offline.js -DFOLDER=page-folder -P service_worker.cmake. The name is the hash of the
# files it keeps, so the worker changes exactly when the build does.
set(hashes "")
foreach(file index.html index.js index.wasm index.data manifest.webmanifest icons/icon-192.png icons/icon-512.png)
  file(SHA256 "${FOLDER}/${file}" hash)
  string(APPEND hashes "${hash}")
endforeach()
string(SHA256 build "${hashes}")
string(SUBSTRING "${build}" 0 16 HORSERACE_BUILD)
configure_file("${SOURCE}" "${FOLDER}/sw.js" @ONLY)
