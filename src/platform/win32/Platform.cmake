# Our layer on the Windows services themselves: the window, Direct3D 9, XInput 1.3
# and the XACT 3 engine through COM. Included from src/CMakeLists.txt.
add_library(grocerush_platform STATIC
  platform/DataFolder.cpp
  platform/win32/NativeSystem.cpp
  platform/win32/NativeDevice.cpp
  platform/win32/NativeXact.cpp
  platform/win32/Window.cpp
  platform/win32/Timer.cpp
  platform/win32/MessageBox.cpp
  platform/win32/Cursor.cpp
  platform/win32/RawInput.cpp
  platform/win32/XInput.cpp
  platform/win32/Direct3D.cpp
  platform/win32/Files.cpp
  platform/win32/Services.cpp
  platform/win32/Xact.cpp
  platform/common/BankCheck.cpp
  platform/common/FontFaces.cpp
  platform/common/RawMouse.cpp
  platform/common/VirtualClock.cpp)
target_include_directories(grocerush_platform PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(grocerush_platform PUBLIC d3d9 xinput1_3 winmm ole32 uuid shell32 gdi32 user32)

# The drawing utilities, once per D3DX runtime: the programs link d3dx9_43 or d3dx9_42.
foreach(flavour 43 42)
  add_library(grocerush_d3dx${flavour} OBJECT
    platform/common/D3DXMath.cpp
    platform/win32/NativeD3DX.cpp
    platform/win32/d3dx/Texture.cpp
    platform/win32/d3dx/Sprite.cpp
    platform/win32/d3dx/Font.cpp)
  target_compile_definitions(grocerush_d3dx${flavour} PUBLIC D3DX_SDK_VERSION=${flavour})
  target_link_libraries(grocerush_d3dx${flavour} PUBLIC grocerush_platform d3dx9_${flavour})
endforeach()
