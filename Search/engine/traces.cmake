# The word traces and the bonus account.
target_sources(engine PRIVATE
  clsWordTrace.h clsWordTrace.cpp
  clsWordTraces.h clsWordTraces.cpp
  clsBonus.h clsBonus.cpp
)
