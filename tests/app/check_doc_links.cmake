# cmake -DROOT=<source tree> -P check_doc_links.cmake: every picture and every input script that
# the README and the guides under docs/ name exists, so a renamed or dropped file cannot leave a
# broken link behind.
file(GLOB guides ${ROOT}/docs/*.md)
set(missing "")
foreach(doc ${ROOT}/README.md ${guides})
  file(READ ${doc} text)
  get_filename_component(dir ${doc} DIRECTORY)
  # A picture is named relative to its document (a link) or to the tree's root (in prose);
  # pictures a test writes outside the tree are not the documents' to keep.
  string(REGEX MATCHALL "[A-Za-z0-9_./-]+\\.png" pictures "${text}")
  foreach(path ${pictures})
    if(NOT path MATCHES "^/" AND NOT EXISTS ${dir}/${path} AND NOT EXISTS ${ROOT}/${path})
      list(APPEND missing "${doc}: ${path}")
    endif()
  endforeach()
  string(REGEX MATCHALL "assets/scripts/[A-Za-z0-9_.-]+\\.txt" scripts "${text}")
  foreach(path ${scripts})
    if(NOT EXISTS ${ROOT}/${path})
      list(APPEND missing "${doc}: ${path}")
    endif()
  endforeach()
endforeach()
if(missing)
  list(JOIN missing "\n  " lines)
  message(FATAL_ERROR "named but missing:\n  ${lines}")
endif()
