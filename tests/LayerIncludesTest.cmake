# Keeps the layers of the source tree acyclic: scans every #include of our own
# headers and fails on an edge the layer table below does not allow. The table
# is the one docs/layers.md explains; change both together.
#
#   cmake -DROOT=<source tree> -P tests/LayerIncludesTest.cmake
#
# A folder of engine/ that the table does not name fails too, so a new folder
# gets its place in the order before it gets its first include.

cmake_policy(SET CMP0057 NEW)  # if(IN_LIST)

if(NOT ROOT)
  message(FATAL_ERROR "pass the source tree to check: cmake -DROOT=<dir> -P LayerIncludesTest.cmake")
endif()
if(NOT IS_DIRECTORY "${ROOT}")
  message(FATAL_ERROR "the source tree to check, ${ROOT}, is not a folder")
endif()

# Engine folders, lowest first, each with the engine folders it may include
# (its own folder always). core knows no service; standard, the composition
# root, sits above every other folder.
set(ENGINE_FOLDERS core fields events storage services tween render audio anim physics assets camera ui
    input standard text)
set(ALLOW_core "")
set(ALLOW_fields core)
set(ALLOW_events core)
set(ALLOW_storage core)
set(ALLOW_services core)
set(ALLOW_tween core)
set(ALLOW_text core fields)
set(ALLOW_render core fields text)
set(ALLOW_audio core fields)
set(ALLOW_anim core fields)
set(ALLOW_physics core fields)
set(ALLOW_assets core fields)
set(ALLOW_camera core fields render)
set(ALLOW_ui core fields render tween text)
set(ALLOW_input core fields physics render)
set(ALLOW_standard ${ENGINE_FOLDERS})

# Headers of the platform libraries only the front end in app/ may see.
set(DEVICE_HEADER_REGEX "^(SDL|SDL2/|GL/|GLES[0-9]*/|epoxy/|AL/)")

set(violations "")

function(plugs_layer_violation file line what)
  file(RELATIVE_PATH rel "${ROOT}" "${file}")
  set(violations "${violations}${rel}: #include ${line}: ${what}\n" PARENT_SCOPE)
endfunction()

# The includes of one file as written, quotes or brackets kept ("engine/core/Node.h").
function(plugs_includes file out)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  set(targets "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*([<\"][^>\"]*[>\"]).*$" "\\1" target "${line}")
    list(APPEND targets "${target}")
  endforeach()
  set(${out} "${targets}" PARENT_SCOPE)
endfunction()

function(plugs_sources folder out)
  file(GLOB_RECURSE found LIST_DIRECTORIES false "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.hpp"
       "${ROOT}/${folder}/*.cpp" "${ROOT}/${folder}/*.inl")
  list(SORT found)
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# engine/: each folder only reaches the folders its line allows; never game/ or app/.
plugs_sources(engine engine_files)
foreach(file IN LISTS engine_files)
  file(RELATIVE_PATH rel "${ROOT}/engine" "${file}")
  string(REGEX MATCH "^[^/]+" folder "${rel}")
  if(rel STREQUAL folder)
    set(violations "${violations}engine/${rel}: a file directly in engine/; put it in the folder of its layer\n")
    continue()
  endif()
  list(FIND ENGINE_FOLDERS "${folder}" known)
  if(known EQUAL -1)
    set(violations "${violations}engine/${rel}: the folder engine/${folder} has no place in the layer order; add it to ENGINE_FOLDERS in tests/LayerIncludesTest.cmake and to docs/layers.md\n")
    continue()
  endif()
  plugs_includes("${file}" targets)
  foreach(written IN LISTS targets)
    string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" target "${written}")
    if(target MATCHES "^(game|app)/")
      plugs_layer_violation("${file}" "${written}" "the engine may not include game/ or app/")
    elseif(target MATCHES "${DEVICE_HEADER_REGEX}")
      plugs_layer_violation("${file}" "${written}" "only app/ may include window, drawing or sound libraries")
    elseif(target MATCHES "^engine/([^/]+)/")
      set(to "${CMAKE_MATCH_1}")
      if(NOT to STREQUAL folder)
        list(FIND ALLOW_${folder} "${to}" allowed)
        if(allowed EQUAL -1)
          string(REPLACE ";" ", " may "${ALLOW_${folder}}")
          if(may STREQUAL "")
            set(may "no other engine folder")
          endif()
          plugs_layer_violation("${file}" "${written}"
                                "engine/${folder} may include ${may}, not engine/${to}")
        endif()
      endif()
    endif()
  endforeach()
endforeach()

# The running-engine globals: with two engines alive (a test beside the game,
# a second window) they answer the newest engine, not the one running the
# caller. game/ reaches its engine through the component at hand
# (GetEngine, OwnEngine, EventBus::Of, TweenEngine::Of). The files named here
# are process-wide helpers with no component to ask, each for the reason given.
set(ENGINE_GLOBAL_REGEX "(Engine::Current|Engine::CurrentOrNull|EventBus::Current|EventBus::CurrentOrNull|TweenEngine::Instance)[ \t]*\\(")
set(ENGINE_GLOBAL_ALLOWED
    "game/common/DataStorage.cpp"  # the storage facade keys by the running scene, like PrefsStore::Current
    "game/core/LevelMoney.cpp"     # a record drawn where it is built, with no component at hand
    "game/sdk/MeridianCtr.cpp"     # the process-wide publisher SDK bridge outlives any one engine
    "game/visual/TextureTools.cpp")  # static texture helpers borrow the running target pool

# game/ folders, lowest first: each may include its own folder and the folders
# before it. rules, levelmaker and text are plain logic and words and use no
# engine interface; cursor stands beside ui; flow (GameManager) owns the
# course of the game above every subsystem; demo holds what only the template's
# demo scene places. docs/layers.md explains the order.
set(GAME_FOLDERS rules levelmaker text core common records audio sdk visual progression camera props plug
    solver levels guide coins ui cursor made challenge flow demo)
set(GAME_PLAIN_FOLDERS rules levelmaker text)
set(ENGINE_INTERFACE_REGEX "^engine/(ui|input|render|camera)/")
# Includes that still point up the order, each by file and include as
# written; they are to go, and no other may join them.
set(GAME_KNOWN_BACK_EDGES
    "game/challenge/BossLevelOffer.cpp: \"game/flow/GameManager.h\""
    "game/challenge/ChallengePanel.cpp: \"game/flow/GameManager.h\""
    "game/coins/CoinManager.cpp: \"game/ui/UIManager.h\""
    "game/guide/GuideHand.cpp: \"game/ui/UIManager.h\""
    "game/guide/GuideManager.cpp: \"game/flow/GameManager.h\""
    "game/levels/LevelManager.cpp: \"game/flow/GameManager.h\""
    "game/levels/LevelManager.cpp: \"game/ui/UILevelFail.h\""
    "game/levels/LevelManager.cpp: \"game/ui/UILevelSuccess.h\""
    "game/levels/LevelManager.cpp: \"game/ui/UIManager.h\""
    "game/levels/LevelMessage.cpp: \"game/flow/GameManager.h\""
    "game/levels/LevelMessage.cpp: \"game/guide/GuideManager.h\""
    "game/levels/LevelMessage.cpp: \"game/ui/UILevelPanel.h\""
    "game/plug/PlugCtrl.cpp: \"game/flow/GameManager.h\""
    "game/plug/PlugCtrl.cpp: \"game/guide/GuideStep.h\""
    "game/plug/PlugCtrl.cpp: \"game/levels/LevelMessage.h\""
    "game/plug/PlugCtrl.h: \"game/levels/MoveRecord.h\""
    "game/plug/PlugManager.cpp: \"game/flow/GameManager.h\""
    "game/plug/PlugPin.cpp: \"game/guide/GuideStep.h\""
    "game/plug/PlugPin.cpp: \"game/levels/LevelManager.h\""
    "game/plug/PlugPin.cpp: \"game/levels/LevelMessage.h\""
    "game/solver/LevelModel.cpp: \"game/levels/LevelMessage.h\""
    "game/ui/LevelHint.cpp: \"game/flow/GameManager.h\""
    "game/ui/PropModel.cpp: \"game/flow/GameManager.h\""
    "game/ui/UIChallengeFail.cpp: \"game/challenge/ChallengePanel.h\""
    "game/ui/UIChallengeSuccess.cpp: \"game/challenge/ChallengePanel.h\""
    "game/ui/UIChallengeSuccess.cpp: \"game/challenge/GameDataStatic.h\""
    "game/ui/UILevelPanel.cpp: \"game/challenge/ChallengePanel.h\""
    "game/ui/UILevelPanel.cpp: \"game/flow/GameManager.h\""
    "game/ui/UILevelSuccess.cpp: \"game/flow/GameManager.h\""
    "game/ui/UILevelTimeSlider.cpp: \"game/flow/GameManager.h\""
    "game/coins/CoinTweenPanel.cpp: \"game/ui/PlayerSettings.h\""
    "game/guide/GuideHand.cpp: \"game/ui/PlayerSettings.h\""
    "game/ui/UIManager.cpp: \"game/cursor/BoardCursor.h\""
    "game/ui/UILevelSuccess.cpp: \"game/made/DailyPuzzleButton.h\"")

# game/: the engine below it, never the app, and not the composition root (app/ assembles the engine).
plugs_sources(game game_files)
foreach(file IN LISTS game_files)
  file(RELATIVE_PATH rel_game "${ROOT}" "${file}")
  list(FIND ENGINE_GLOBAL_ALLOWED "${rel_game}" global_allowed)
  if(global_allowed EQUAL -1)
    file(STRINGS "${file}" global_lines REGEX "${ENGINE_GLOBAL_REGEX}")
    foreach(line IN LISTS global_lines)
      string(REGEX MATCH "${ENGINE_GLOBAL_REGEX}" used "${line}")
      string(REGEX REPLACE "[ \t]*\\($" "" used "${used}")
      set(violations "${violations}${rel_game}: uses ${used}: game/ reaches its own engine through the component (GetEngine, OwnEngine, EventBus::Of, TweenEngine::Of)\n")
    endforeach()
  endif()
  string(REGEX MATCH "^game/([^/]+)/" in_folder "${rel_game}")
  set(game_folder "${CMAKE_MATCH_1}")
  set(game_rank -1)
  if(in_folder)
    list(FIND GAME_FOLDERS "${game_folder}" game_rank)
    if(game_rank EQUAL -1)
      set(violations "${violations}${rel_game}: the folder game/${game_folder} has no place in the order inside game/; add it to GAME_FOLDERS in tests/LayerIncludesTest.cmake and to docs/layers.md\n")
      continue()
    endif()
  endif()
  plugs_includes("${file}" targets)
  foreach(written IN LISTS targets)
    string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" target "${written}")
    if(game_rank GREATER -1 AND target MATCHES "^game/([^/]+)/")
      set(to "${CMAKE_MATCH_1}")
      list(FIND GAME_FOLDERS "${to}" to_rank)
      if(to_rank GREATER game_rank AND NOT "${rel_game}: ${written}" IN_LIST GAME_KNOWN_BACK_EDGES)
        plugs_layer_violation("${file}" "${written}"
                              "game/${game_folder} sits below game/${to} in the order inside game/")
      endif()
    endif()
    if(game_folder IN_LIST GAME_PLAIN_FOLDERS AND target MATCHES "${ENGINE_INTERFACE_REGEX}")
      plugs_layer_violation("${file}" "${written}"
                            "game/${game_folder} is plain game logic and uses no engine interface")
    endif()
    if(target MATCHES "^app/")
      plugs_layer_violation("${file}" "${written}" "game/ may not include app/")
    elseif(target MATCHES "^engine/standard/")
      plugs_layer_violation("${file}" "${written}" "game/ does not assemble the engine; app/ calls engine/standard")
    elseif(target MATCHES "${DEVICE_HEADER_REGEX}")
      plugs_layer_violation("${file}" "${written}" "only app/ may include window, drawing or sound libraries")
    elseif(file MATCHES "^${ROOT}/game/rules/" AND target MATCHES "^engine/")
      plugs_layer_violation("${file}" "${written}" "game/rules holds the puzzle's rules without the engine")
    endif()
  endforeach()
endforeach()

# tests/: each layer's tests reach no layer above it.
foreach(layer engine game)
  plugs_sources(tests/${layer} test_files)
  foreach(file IN LISTS test_files)
    plugs_includes("${file}" targets)
    foreach(written IN LISTS targets)
      string(REGEX REPLACE "^[<\"](.*)[>\"]$" "\\1" target "${written}")
      if(target MATCHES "^app/" OR (layer STREQUAL "engine" AND target MATCHES "^game/"))
        string(REGEX MATCH "^[^/]+" above "${target}")
        plugs_layer_violation("${file}" "${written}" "tests of ${layer}/ may not include ${above}/")
      endif()
    endforeach()
  endforeach()
endforeach()

if(NOT violations STREQUAL "")
  # Printed as they stand (one per line) so each can be read and found at once.
  message(NOTICE "includes that break the layer order (docs/layers.md):\n${violations}")
  message(FATAL_ERROR "the layer order is broken; move the code or the include as listed above")
endif()
list(LENGTH engine_files engine_count)
list(LENGTH game_files game_count)
message(STATUS "layer order kept: ${engine_count} engine files, ${game_count} game files checked")
