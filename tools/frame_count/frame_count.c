// Counts the pictures that a program sends to the X server, for measuring how smoothly a screen
// moves. Preloaded into the game, it adds one to a counter in the file named by FRAME_COUNT_FILE
// each time a picture is put; the counter is read while the game runs. The software rasteriser
// puts each presented frame whole; `scripts/menu_rest.py` builds and uses it.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <stdatomic.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

static _Atomic uint64_t* Counter(void) {
    static _Atomic uint64_t* counter;
    static int isOpened;
    if (!isOpened) {
        isOpened = 1;
        const char* name = getenv("FRAME_COUNT_FILE");
        const int file = name ? open(name, O_RDWR | O_CREAT, 0644) : -1;
        if (file >= 0 && ftruncate(file, sizeof(uint64_t)) == 0) {
            void* mapped =
                mmap(NULL, sizeof(uint64_t), PROT_READ | PROT_WRITE, MAP_SHARED, file, 0);
            counter = mapped == MAP_FAILED ? NULL : mapped;
        }
        if (file >= 0) {
            close(file);
        }
    }
    return counter;
}

static void Count(void) {
    _Atomic uint64_t* counter = Counter();
    if (counter) {
        atomic_fetch_add(counter, 1);
    }
}

// Each is forwarded to the library that the program would have called.
#define FORWARD(result, name, parameters, arguments)              \
    result name parameters {                                      \
        static result(*next) parameters;                          \
        if (!next) {                                              \
            next = (result(*) parameters)dlsym(RTLD_NEXT, #name); \
        }                                                         \
        Count();                                                  \
        return next arguments;                                    \
    }

typedef struct Display Display;
typedef unsigned long Drawable;
typedef struct GC_* GC;
typedef struct XImage XImage;

FORWARD(int, XPutImage,
        (Display * display, Drawable drawable, GC gc, XImage* image, int sourceX, int sourceY,
         int x, int y, unsigned int width, unsigned int height),
        (display, drawable, gc, image, sourceX, sourceY, x, y, width, height))
FORWARD(int, XShmPutImage,
        (Display * display, Drawable drawable, GC gc, XImage* image, int sourceX, int sourceY,
         int x, int y, unsigned int width, unsigned int height, int sendEvent),
        (display, drawable, gc, image, sourceX, sourceY, x, y, width, height, sendEvent))
