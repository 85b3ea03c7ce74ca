#include "engine/render/Mesh.h"
#include <SDL2/SDL.h>
#include <vector>
  #  include "app/GameContent.h"
