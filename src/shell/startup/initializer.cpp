#include "shell/startup/initializer.h"

#include <clocale>

#include "engine/engine.h"
#include "gamedata/save/encryption_data.h"
#include "services/services_initializer.h"

Initializer::Initializer() {
  Engine::Instance->targetFrameRate = -1;
  EncryptionData().Init();
  ServicesInitializer::Initialize();
}

// The character type stays the user's, which input methods need.
CultureSetter::CultureSetter() {
  std::setlocale(LC_NUMERIC, "C");
  std::setlocale(LC_TIME, "C");
}
