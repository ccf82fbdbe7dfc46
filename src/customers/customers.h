#pragma once
#include "app/area.h"

const app::Area& fnCustomersArea();
