#pragma once

#include "harness/temporary_folder.h"
