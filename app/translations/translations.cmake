# The English translation of the program's texts, which are written in Chinese: lupdate reads every
# source of the program into piano_en.ts (the target update_translations), lrelease builds piano_en.qm
# from it, and the installation puts that beside the program, where the program loads it.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
file(GLOB_RECURSE piano_translated_sources CONFIGURE_DEPENDS
     "${PIANO_APP_DIR}/*.cpp" "${PIANO_APP_DIR}/*.h")
qt_add_translations(piano
  TS_FILES "${CMAKE_CURRENT_LIST_DIR}/piano_en.ts"
  SOURCES ${piano_translated_sources}
  INCLUDE_DIRECTORIES "${PIANO_APP_DIR}/platform"
  LUPDATE_OPTIONS -no-obsolete -locations none -target-language en -source-language zh_CN
  QM_FILES_OUTPUT_VARIABLE piano_qm_files)
set(PIANO_ENGLISH_QM "${piano_qm_files}" CACHE INTERNAL "The program's English translation")
install(FILES ${piano_qm_files} DESTINATION .)
