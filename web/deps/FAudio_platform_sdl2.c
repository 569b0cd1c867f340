/* FAudio's platform layer on SDL2, for the game's browser build.
 *
 * Wine's copy of FAudio carries only a Windows layer. This one opens the default
 * output through SDL's audio and mixes in SDL's callback. In the browser there are
 * no threads: SDL calls the mixer from the page's audio processing, and what FACT
 * would run on a thread of its own is run once a frame instead (FACT_frame.c).
 *
 * Part of Grocerush, under the MIT licence; FAudio itself is under the zlib licence.
 */

#include "FAudio_internal.h"

#include <SDL.h>

/* The mix is made in whole updates of the engine; SDL may ask for any length. */
typedef struct PlatformDevice
{
	SDL_AudioDeviceID device;
	FAudio *audio;
	uint32_t frameBytes;
	uint32_t updateBytes;
	uint8_t *leftover;
	uint32_t leftoverBytes;
} PlatformDevice;

static void FAudio_INTERNAL_MixCallback(void *userdata, Uint8 *stream, int len)
{
	PlatformDevice *platform = (PlatformDevice*) userdata;
	uint32_t wanted = (uint32_t) len;
	while (wanted > 0)
	{
		uint32_t take;
		if (platform->leftoverBytes == 0)
		{
			FAudio_zero(platform->leftover, platform->updateBytes);
			if (platform->audio->active)
			{
				FAudio_INTERNAL_UpdateEngine(platform->audio, (float*) platform->leftover);
			}
			platform->leftoverBytes = platform->updateBytes;
		}
		take = FAudio_min(wanted, platform->leftoverBytes);
		FAudio_memcpy(
			stream,
			platform->leftover + (platform->updateBytes - platform->leftoverBytes),
			take
		);
		stream += take;
		wanted -= take;
		platform->leftoverBytes -= take;
	}
}

void FAudio_PlatformAddRef(void)
{
	SDL_InitSubSystem(SDL_INIT_AUDIO);
}

void FAudio_PlatformRelease(void)
{
	SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void FAudio_PlatformInit(
	FAudio *audio,
	uint32_t flags,
	uint32_t deviceIndex,
	FAudioWaveFormatExtensible *mixFormat,
	uint32_t *updateSize,
	void** platformDevice
) {
	SDL_AudioSpec want, have;
	PlatformDevice *platform;

	FAudio_INTERNAL_InitSIMDFunctions(SDL_HasSSE2(), SDL_HasNEON());
	FAudio_PlatformAddRef();
	*platformDevice = NULL;
	if (deviceIndex > 0)
	{
		FAudio_PlatformRelease();
		return;
	}

	platform = (PlatformDevice*) FAudio_malloc(sizeof(PlatformDevice));
	FAudio_zero(platform, sizeof(PlatformDevice));
	platform->audio = audio;

	SDL_zero(want);
	want.freq = mixFormat->Format.nSamplesPerSec;
	want.format = AUDIO_F32;
	want.channels = mixFormat->Format.nChannels;
	/* About ten milliseconds an update, as the engine expects. */
	want.samples = (flags & FAUDIO_1024_QUANTUM) ? (want.freq * 64 / 3000) : (want.freq / 100);
	want.callback = FAudio_INTERNAL_MixCallback;
	want.userdata = platform;

	platform->device = SDL_OpenAudioDevice(
		NULL,
		0,
		&want,
		&have,
		SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE
	);
	if (platform->device == 0)
	{
		FAudio_free(platform);
		FAudio_PlatformRelease();
		return;
	}

	/* The engine mixes at the rate the output really runs at. */
	mixFormat->Format.nSamplesPerSec = have.freq;
	mixFormat->Format.nAvgBytesPerSec = have.freq * mixFormat->Format.nBlockAlign;
	*updateSize = want.samples > 0 && have.freq == want.freq ? want.samples : (uint32_t) have.freq / 100;

	platform->frameBytes = mixFormat->Format.nBlockAlign;
	platform->updateBytes = *updateSize * platform->frameBytes;
	platform->leftover = (uint8_t*) FAudio_malloc(platform->updateBytes);
	*platformDevice = platform;
	SDL_PauseAudioDevice(platform->device, 0);
}

void FAudio_PlatformQuit(void* platformDevice)
{
	PlatformDevice *platform = (PlatformDevice*) platformDevice;
	SDL_CloseAudioDevice(platform->device);
	FAudio_free(platform->leftover);
	FAudio_free(platform);
	FAudio_PlatformRelease();
}

uint32_t FAudio_PlatformGetDeviceCount(void)
{
	/* Only the default output is offered. */
	uint32_t count;
	FAudio_PlatformAddRef();
	count = SDL_GetCurrentAudioDriver() != NULL ? 1 : 0;
	FAudio_PlatformRelease();
	return count;
}

uint32_t FAudio_PlatformGetDeviceDetails(
	uint32_t index,
	FAudioDeviceDetails *details
) {
	static const char name[] = "Default Device";
	size_t i;

	FAudio_zero(details, sizeof(FAudioDeviceDetails));
	if (index > 0) return FAUDIO_E_INVALID_CALL;

	details->Role = FAudioGlobalDefaultDevice;
	for (i = 0; i < sizeof(name); i += 1)
	{
		details->DeviceID[i] = name[i];
		details->DisplayName[i] = name[i];
	}
	/* Stereo at the usual rate; the output's own rate is taken when it opens. */
	WriteWaveFormatExtensible(
		&details->OutputFormat,
		2,
		48000,
		&DATAFORMAT_SUBTYPE_IEEE_FLOAT
	);
	return 0;
}

/* Threads: none in the browser. FACT's thread is never started; FACT_frame.c does
 * its work instead. */

FAudioThread FAudio_PlatformCreateThread(
	FAudioThreadFunc func,
	const char *name,
	void* data
) {
	(void) func;
	(void) name;
	(void) data;
	return NULL;
}

void FAudio_PlatformWaitThread(FAudioThread thread, int32_t *retval)
{
	(void) thread;
	if (retval != NULL) *retval = 0;
}

void FAudio_PlatformThreadPriority(FAudioThreadPriority priority)
{
	(void) priority;
}

uint64_t FAudio_PlatformGetThreadID(void)
{
	return 0;
}

FAudioMutex FAudio_PlatformCreateMutex(void)
{
	return (FAudioMutex) SDL_CreateMutex();
}

void FAudio_PlatformDestroyMutex(FAudioMutex mutex)
{
	SDL_DestroyMutex((SDL_mutex*) mutex);
}

void FAudio_PlatformLockMutex(FAudioMutex mutex)
{
	SDL_LockMutex((SDL_mutex*) mutex);
}

void FAudio_PlatformUnlockMutex(FAudioMutex mutex)
{
	SDL_UnlockMutex((SDL_mutex*) mutex);
}

void FAudio_sleep(uint32_t ms)
{
	SDL_Delay(ms);
}

uint32_t FAudio_timems(void)
{
	return SDL_GetTicks();
}

/* Streams over memory and files, through SDL's. */

static size_t FAUDIOCALL FAudio_INTERNAL_read(void *data, void *dst, size_t size, size_t count)
{
	return SDL_RWread((SDL_RWops*) data, dst, size, count);
}

static int64_t FAUDIOCALL FAudio_INTERNAL_seek(void *data, int64_t offset, int whence)
{
	return SDL_RWseek((SDL_RWops*) data, offset, whence);
}

static int FAUDIOCALL FAudio_INTERNAL_close(void *data)
{
	return SDL_RWclose((SDL_RWops*) data);
}

static FAudioIOStream* FAudio_INTERNAL_stream(SDL_RWops *ops)
{
	FAudioIOStream *io;
	if (ops == NULL) return NULL;
	io = (FAudioIOStream*) FAudio_malloc(sizeof(FAudioIOStream));
	io->data = ops;
	io->read = FAudio_INTERNAL_read;
	io->seek = FAudio_INTERNAL_seek;
	io->close = FAudio_INTERNAL_close;
	io->lock = FAudio_PlatformCreateMutex();
	return io;
}

FAudioIOStream* FAudio_fopen(const char *path)
{
	return FAudio_INTERNAL_stream(SDL_RWFromFile(path, "rb"));
}

FAudioIOStream* FAudio_memopen(void *mem, int len)
{
	return FAudio_INTERNAL_stream(SDL_RWFromMem(mem, len));
}

uint8_t* FAudio_memptr(FAudioIOStream *io, size_t offset)
{
	SDL_RWops *ops = (SDL_RWops*) io->data;
	FAudio_assert(ops->type == SDL_RWOPS_MEMORY);
	return ops->hidden.mem.base + offset;
}

void FAudio_close(FAudioIOStream *io)
{
	io->close(io->data);
	FAudio_PlatformDestroyMutex((FAudioMutex) io->lock);
	FAudio_free(io);
}
