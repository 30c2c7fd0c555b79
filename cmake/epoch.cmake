# The release's time, SOURCE_DATE_EPOCH as reproducible-builds.org defines it:
# -DVELMORA_SOURCE_DATE_EPOCH, else the variable in the environment, else the
# time of the source's last commit, else 1980. Sets VELMORA_RELEASE_EPOCH, its
# day VELMORA_RELEASE_DATE (YYYY-MM-DD, UTC), and writes the time to
# ${CMAKE_BINARY_DIR}/source-date-epoch, rewritten only when it changes, so
# that a new time restages what depends on that file.
if(DEFINED VELMORA_SOURCE_DATE_EPOCH)
  set(VELMORA_RELEASE_EPOCH ${VELMORA_SOURCE_DATE_EPOCH})
elseif(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(VELMORA_RELEASE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE VELMORA_RELEASE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                  ERROR_QUIET RESULT_VARIABLE git_failed)
  if(git_failed OR NOT VELMORA_RELEASE_EPOCH)
    set(VELMORA_RELEASE_EPOCH 315532800)
  endif()
endif()
if(NOT VELMORA_RELEASE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH must be whole seconds since 1970, not '${VELMORA_RELEASE_EPOCH}'")
endif()
set(VELMORA_EPOCH_FILE ${CMAKE_BINARY_DIR}/source-date-epoch)
file(CONFIGURE OUTPUT ${VELMORA_EPOCH_FILE} CONTENT "${VELMORA_RELEASE_EPOCH}\n")
# string(TIMESTAMP) reads the time from SOURCE_DATE_EPOCH when it is set.
set(saved "$ENV{SOURCE_DATE_EPOCH}")
set(ENV{SOURCE_DATE_EPOCH} ${VELMORA_RELEASE_EPOCH})
string(TIMESTAMP VELMORA_RELEASE_DATE "%Y-%m-%d" UTC)
set(ENV{SOURCE_DATE_EPOCH} "${saved}")
