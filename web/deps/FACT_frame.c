/* The updates FACT makes on a thread of its own elsewhere, run once a frame from
 * the game's call of the engine's periodic work: the browser gives the game no
 * threads. The same steps as one round of FACT's update thread.
 *
 * Part of Grocerush, under the MIT licence; FAudio itself is under the zlib licence.
 */

#include "FACT_frame.h"
#include "FACT_internal.h"

/* FACT's own, not in its internal header. */
void FACT_INTERNAL_UpdateEngine(FACTAudioEngine *engine);
void FACT_INTERNAL_UpdateCue(FACTCue *cue);
uint8_t FACT_INTERNAL_UpdateSound(FACTSoundInstance *sound, uint32_t timestamp);

void FACTAudioEngine_FrameUpdate(FACTAudioEngine *pEngine)
{
	LinkedList *sbList;
	FACTCue *cue, *next;
	uint32_t timestamp;

	if (pEngine == NULL || !pEngine->initialized) return;
	FAudio_PlatformLockMutex(pEngine->apiLock);

	/* One time for every cue, so that cues started together stay together. */
	timestamp = FAudio_timems();
	FACT_INTERNAL_UpdateEngine(pEngine);

	for (sbList = pEngine->sbList; sbList != NULL; sbList = sbList->next)
	{
		cue = ((FACTSoundBank*) sbList->entry)->cueList;
		while (cue != NULL)
		{
			FACT_INTERNAL_UpdateCue(cue);
			if (cue->state & FACT_STATE_PAUSED)
			{
				cue = cue->next;
				continue;
			}
			if (	cue->playingSound != NULL &&
				FACT_INTERNAL_UpdateSound(cue->playingSound, timestamp)	)
			{
				FACT_INTERNAL_DestroySound(cue->playingSound);
			}
			/* A finished cue nobody holds is let go. */
			next = cue->next;
			if (cue->managed && (cue->state & FACT_STATE_STOPPED))
			{
				FACTCue_Destroy(cue);
			}
			cue = next;
		}
	}

	FAudio_PlatformUnlockMutex(pEngine->apiLock);
}
