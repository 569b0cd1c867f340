/* Part of Grocerush, under the MIT licence. */
#ifndef FACT_FRAME_H
#define FACT_FRAME_H

#include "FACT.h"

#ifdef __cplusplus
extern "C" {
#endif

/* One round of the updates FACT's own thread makes to the engine and its cues
 * (where sounds start, stop, fade and are let go), for builds without threads.
 * Call it with the engine's periodic work, once a frame. */
FACTAPI void FACTAudioEngine_FrameUpdate(FACTAudioEngine *pEngine);

#ifdef __cplusplus
}
#endif

#endif /* FACT_FRAME_H */
