# Our layer on the Windows services themselves: the window, Direct3D 9, XInput 1.3
# and the XACT 3 engine through COM. Included from src/CMakeLists.txt.
grocerush_backend_sources(win32 backend)
add_library(grocerush_platform STATIC ${backend}
  platform/win32/NativeSystem.cpp
  platform/win32/NativeDevice.cpp
  platform/win32/NativeXact.cpp
  platform/win32/NativeEnvironment.cpp
  platform/win32/NativeStopRequests.cpp
  platform/win32/Services.cpp)
target_include_directories(grocerush_platform PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(grocerush_platform PUBLIC d3d9 winmm ole32 uuid shell32 gdi32 user32)

# The drawing utilities, once per D3DX runtime: each program loads d3dx9_43.dll or
# d3dx9_42.dll itself, and xinput1_3.dll too, so that a system without them is told so.
foreach(flavour 43 42)
  add_library(grocerush_d3dx${flavour} OBJECT
    platform/common/D3DXMath.cpp
    platform/win32/NativeD3DX.cpp
    platform/win32/d3dx/Texture.cpp
    platform/win32/d3dx/Sprite.cpp
    platform/win32/d3dx/Font.cpp)
  target_compile_definitions(grocerush_d3dx${flavour} PUBLIC D3DX_SDK_VERSION=${flavour})
  target_link_libraries(grocerush_d3dx${flavour} PUBLIC grocerush_platform)
endforeach()
