# Runs lupdate over the window's sources (ui/, and the plain texts it shows from window/ and the
# examples' descriptions) into a copy of each translation file and fails when any text is left
# unfinished or vanished.
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DTS_FILES=a.ts;b.ts -DWORK_DIR=... -P translations_complete.cmake
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(GLOB sources "${SOURCE_DIR}/ui/*.cpp" "${SOURCE_DIR}/ui/*.h" "${SOURCE_DIR}/window_model/*.cpp"
     "${SOURCE_DIR}/datafile/example_files.cpp")
set(failed FALSE)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  set(copy "${WORK_DIR}/${name}")
  file(COPY_FILE "${ts}" "${copy}")
  # Without -no-obsolete, a translation whose text left the sources stays as "vanished".
  execute_process(COMMAND "${LUPDATE}" -locations none -tr-function-alias QT_TRANSLATE_NOOP+=wording -I "${SOURCE_DIR}"
                          ${sources} -ts "${copy}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "lupdate failed on ${name}:\n${output}")
    set(failed TRUE)
    continue()
  endif()
  file(READ "${copy}" content)
  foreach(kind unfinished vanished obsolete)
    string(REGEX MATCHALL "type=\"${kind}\"" found "${content}")
    list(LENGTH found count)
    if(count GREATER 0)
      message(SEND_ERROR "${name}: ${count} ${kind} translation(s); run `cmake --build <build> --target update_translations` "
                         "and translate them in ${ts} (with Qt Linguist or by hand)")
      set(failed TRUE)
    endif()
  endforeach()
  if(NOT failed)
    message(STATUS "${name}: every text translated")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "translations incomplete")
endif()
