#pragma once

// Everything an example needs: views, modifiers, shapes, state, layouts and animations.
#include "Sui/Alignment.h"
#include "Sui/Anchor.h"
#include "Sui/Animation.h"
#include "Sui/BlendMode.h"
#include "Sui/Color.h"
#include "Sui/Environment.h"
#include "Sui/Font.h"
#include "Sui/Geometry.h"
#include "Sui/Layout.h"
#include "Sui/Preference.h"
#include "Sui/Shape.h"
#include "Sui/State.h"
#include "Sui/View.h"
#include "Sui/Views.h"
