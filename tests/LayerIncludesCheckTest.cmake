# Shows the layer check (LayerIncludesTest.cmake) a small tree that breaks the
# order in every way it knows, and one allowed include of each kind, and fails
# unless each break is named and nothing allowed is.
#
#   cmake -DCHECK=<LayerIncludesTest.cmake> -DTREE=<broken tree> -P LayerIncludesCheckTest.cmake

foreach(var CHECK TREE)
  if(NOT ${var})
    message(FATAL_ERROR "pass -D${var}=...: see the head of LayerIncludesCheckTest.cmake")
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${TREE} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
set(report "${out}${err}")
set(failures "")

if(result EQUAL 0)
  string(APPEND failures "the check passed a tree that breaks the layer order\n")
endif()

# Each break in the tree, as the check must report it.
set(MUST_NAME
    "engine/core/Engine.h: #include \"engine/render/Camera.h\": engine/core may include no other engine folder"
    "engine/fields/FieldCodec.h: #include \"engine/render/Mesh.h\": engine/fields may include core, not engine/render"
    "engine/ui/Text.h: #include \"engine/assets/AssetLibrary.h\": engine/ui may include core, fields, render, tween, text, not engine/assets"
    "engine/render/Mesh.h: #include \"game/core/LevelStep.h\": the engine may not include game/ or app/"
    "engine/render/Mesh.cpp: #include \"app/GameContent.h\": the engine may not include game/ or app/"
    "engine/render/Mesh.cpp: #include <SDL2/SDL.h>: only app/ may include"
    "game/core/LevelStep.h: #include \"app/GameContent.h\": game/ may not include app/"
    "game/core/LevelStep.h: #include \"engine/standard/StandardEngine.h\": game/ does not assemble the engine"
    "tests/engine/render/MeshTest.cpp: #include \"game/core/LevelStep.h\": tests of engine/ may not include game/"
    "engine/sound/Mixer.h: the folder engine/sound has no place in the layer order"
    "engine/Loose.h: a file directly in engine/"
    "game/core/LevelStep.cpp: uses EventBus::Current: game/ reaches its own engine through the component"
    "game/core/LevelStep.cpp: uses TweenEngine::Instance: game/ reaches its own engine"
    "game/core/LevelStep.cpp: uses Engine::Current: game/ reaches its own engine"
    "game/core/Upward.h: #include \"game/ui/UIManager.h\": game/core sits below game/ui in the order inside game/"
    "game/rules/Plain.h: #include \"engine/ui/Button.h\": game/rules is plain game logic and uses no engine interface"
    "game/rules/Plain.h: #include \"engine/core/Node.h\": game/rules holds the puzzle's rules without the engine"
    "game/mixer/Mix.h: the folder game/mixer has no place in the order inside game/")
foreach(expected IN LISTS MUST_NAME)
  string(FIND "${report}" "${expected}" at)
  if(at EQUAL -1)
    string(APPEND failures "not reported: ${expected}\n")
  endif()
endforeach()

# Includes the order allows: the own folder, a lower folder, the standard library, app/ freely.
set(MUST_NOT_NAME
    "engine/core/Engine.h: #include \"engine/core/Ref.h\""
    "engine/render/Mesh.h: #include \"engine/fields/FieldCodec.h\""
    "engine/render/Mesh.h: #include \"engine/core/Node.h\""
    "engine/ui/Text.h: #include \"engine/render/TextAnchor.h\""
    "engine/ui/Text.h: #include \"engine/tween/TweenHandle.h\""
    "engine/render/Mesh.cpp: #include <vector>"
    "game/core/LevelStep.h: #include \"engine/core/Node.h\""
    "tests/engine/render/MeshTest.cpp: #include \"engine/render/Mesh.h\""
    "\napp/GameContent.h: "
    "uses EventBus::Of"
    "uses GetEngine"
    "game/ui/Hud.h: #include"
    "game/levelmaker/Plain.h: #include \"engine/core/Math.h\"")
foreach(allowed IN LISTS MUST_NOT_NAME)
  string(FIND "${report}" "${allowed}" at)
  if(NOT at EQUAL -1)
    string(APPEND failures "reported although allowed: ${allowed}\n")
  endif()
endforeach()

if(NOT failures STREQUAL "")
  message(NOTICE "${failures}\nwhat the check said:\n${report}")
  message(FATAL_ERROR "the layer check misjudged the broken tree ${TREE}")
endif()
