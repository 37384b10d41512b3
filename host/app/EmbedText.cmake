# cmake -DINPUT=FILE -DOUTPUT=SOURCE -DNAME=ns::kName -P EmbedText.cmake: writes a C++ source that
# defines the char array NAME holding the text of FILE.
file(READ "${INPUT}" text)
string(FIND "${text}" ")tolv_text\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "${INPUT} holds the raw string's end marker")
endif()
string(REGEX MATCH "^(.*)::([^:]+)$" qualified "${NAME}")
set(source "// Generated from ${INPUT}; do not edit.\nnamespace ${CMAKE_MATCH_1} {\nextern const char ${CMAKE_MATCH_2}[];\nconst char ${CMAKE_MATCH_2}[] = R\"tolv_text(")
file(WRITE "${OUTPUT}.part" "${source}${text})tolv_text\";\n}\n")
file(RENAME "${OUTPUT}.part" "${OUTPUT}")
